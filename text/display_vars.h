// SPDX-License-Identifier: GPL-3.0-or-later
// The seven display strings of one pedigree slot, fitted to one width on one DC.
#pragma once

#include "platform/win_types.h"

// iTitles nonzero: dates carry "Born", "Married", "Died" and are fitted; zero: dates stay whole.
// An empty slot (RIN 0) gets empty strings and nothing else of it is touched.
void UPDATEDISPLAYVARS(HDC hdc, int16_t iTempWidth, int16_t iTitles, int16_t j);
