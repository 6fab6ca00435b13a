// SPDX-License-Identifier: GPL-3.0-or-later
// Fontconfig limited, before the toolkit lists the faces, to those a few families can resolve to,
// so that a desktop of thousands of faces does not make the toolkit list and match every one.
#pragma once

#include <string>
#include <vector>

namespace platform::qt {

struct FontFamilyUse {
    std::string family;   // as the program asks for it; empty for the desktop's default font
    std::string generic;  // the generic family the toolkit adds to it ("serif", ...), or empty
};

// `uses`: the families of every font the process will ask for. Fontconfig keeps the user's
// configuration and, of the faces, every one that any of them may choose for any Windows-1252
// character in upright text, so the same faces are chosen as among all of them. Call before the
// toolkit first lists the faces (its first use of a font). Below a thousand faces, or where the
// configuration cannot be read, all faces stay.
void LimitFontsTo(const std::vector<FontFamilyUse>& uses);

}  // namespace platform::qt
