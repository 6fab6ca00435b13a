// SPDX-License-Identifier: GPL-3.0-or-later
// The listing's display texts: UPDATEDISPLAYVARS for every listed slot, titles on, as the screen has it.
#pragma once

#include <cstdint>
#include <string>

// width < 0: unfitted (the width counts as 65535, so nothing is shortened). Otherwise fitted to
// width pixels in the screen's default font, which needs the toolkit. Empty on success, else why not.
std::string FillDisplayTexts(int16_t width, int16_t maxShownTafel);
