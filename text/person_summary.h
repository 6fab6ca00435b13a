// SPDX-License-Identifier: GPL-3.0-or-later
// A person of the pedigree in one line of unfitted texts, for the clipboard and for screen readers.
#pragma once

#include <string>

#include "data/pedigree_table.h"

// "Given SURNAME, RIN n": the whole name line, as no column cuts it. Turns Surname to upper case.
std::string GetPersonTitle(TAFEL_INDIVIDUAL& slot);
// "Given SURNAME, RIN n, b. DATE PLACE, d. DATE PLACE"; a birth or death with neither date nor place
// is left out, and so is whichever of the two is empty.
std::string GetPersonSummary(TAFEL_INDIVIDUAL& slot);
