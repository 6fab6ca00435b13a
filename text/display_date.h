// SPDX-License-Identifier: GPL-3.0-or-later
// A date as the pedigree shows it ("Abt 12 Mar 1850", "STILLBORN"), after an optional title
// ("Born: ") that gives way to its first letter, then to nothing, until the text fits.
#pragma once

#include <string>

#include "data/paf_date.h"
#include "platform/win_types.h"

// With an empty title nothing is measured. Title2 is read only.
std::string GetDisplayDate(HDC hdc, int16_t iTempWidth, PAFDATE PafDate, const char* Title2);
