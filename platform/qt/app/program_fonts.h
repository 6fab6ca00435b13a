// SPDX-License-Identifier: GPL-3.0-or-later
// The faces fontconfig shows the toolkit: those the program's fonts can resolve to.
#pragma once

namespace platform::qt {

// Call once the application exists and before any font is used: fontconfig keeps only the faces
// that the application's and the platform theme's fonts and the printed page's faces (Times New
// Roman, Helv) may choose, so a desktop with thousands of faces is not listed whole. The same
// faces are chosen. KINLOOK_EVERY_FONT set in the environment keeps every face, to compare.
void LimitFontsToProgramFonts();

}  // namespace platform::qt
