// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/paf_date.h"

// Splits the two overlapping words of a packed date into its fields by shifting and masking.
PAFDATE UnpackPafDate(uint16_t wordAtField, uint16_t wordAtFieldPlusOne) {
    PAFDATE date = {};
    date.Year = static_cast<uint16_t>(wordAtField >> 4);
    // Hex bytes 73 A1 B1 give the words 73A1 and A1B1: year 1850, month 3, day 12, modifier 1. The
    // mask drops the year bits.
    date.Month = static_cast<uint16_t>((wordAtFieldPlusOne >> 7) & 31);
    date.Day = static_cast<uint16_t>((wordAtFieldPlusOne >> 2) & 31);
    date.Modifier = static_cast<uint16_t>(wordAtFieldPlusOne & 3);
    return date;
}
