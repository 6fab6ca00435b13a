// SPDX-License-Identifier: GPL-3.0-or-later
// The name line of a pedigree slot: "John SMITH", then "J. SMITH", then "SMITH", the first that fits.
#pragma once

#include <string>

#include "platform/win_types.h"

// Turns Surname to upper case where it lies (Windows-1252 letters, text/upper_case.h). Given2 and
// Given3 are not used.
std::string GetDisplayPersonName(HDC hdc, int16_t iTempWidth, char* Surname, const char* Given1, const char* Given2,
                                 const char* Given3);
