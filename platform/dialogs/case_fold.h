// SPDX-License-Identifier: GPL-3.0-or-later
// Letter case as the list boxes and the listing patterns disregard it: A to Z fold to a to z, and every
// other byte stays as it is, in every locale. The bytes above 0x7F stay because a listing's names are
// the system's (UTF-8), whose bytes there are no letters by themselves; folding them as Windows-1252
// letters would reorder a listing and match names the system tells apart. Looked up in a table, since
// sorting and matching a big listing fold millions of characters.
#pragma once

#include <array>

namespace platform {

const std::array<unsigned char, 256>& CaseFoldTable();

inline unsigned char FoldCase(char c) { return CaseFoldTable()[static_cast<unsigned char>(c)]; }

}  // namespace platform
