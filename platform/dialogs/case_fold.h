// SPDX-License-Identifier: GPL-3.0-or-later
// Letter case as the list boxes and the listing patterns disregard it: std::tolower of each byte,
// looked up, since sorting and matching a big listing fold millions of characters. The table is
// made on first use, after the program has set its locale.
#pragma once

#include <array>

namespace platform {

const std::array<unsigned char, 256>& CaseFoldTable();

inline unsigned char FoldCase(char c) { return CaseFoldTable()[static_cast<unsigned char>(c)]; }

}  // namespace platform
