// SPDX-License-Identifier: GPL-3.0-or-later
// The table as text: a header line and one tab-separated line per shown slot.
#pragma once

#include <cstdint>
#include <cstdio>

#include "data/pedigree_table.h"

// A text as the listings write it: \t, \n, \r and \\ for a tab, line feed, carriage return and
// backslash, \xHH for any other control byte (below 0x20, and 0x7F), every other byte as it is.
void WriteListText(std::FILE* out, const char* text);

// Each slot's fields as they were read (asRead: a copy of the table taken before UPDATEDISPLAYVARS,
// which leaves surnames in upper case), then its seven display texts from TafelIndividual.
void WriteTafelList(std::FILE* out, const TAFEL_INDIVIDUAL* asRead, int16_t maxShownTafel);
