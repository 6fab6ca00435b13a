// SPDX-License-Identifier: GPL-3.0-or-later
// The unpacked date of the database files.
#pragma once

#include <cstdint>

struct PAFDATE {
    uint16_t Day;       // 0 = no day; 1..31
    uint16_t Month;     // 0 = no month; 1..12 calendar months; 13..24 status codes
    uint16_t Year;      // 0 = no year
    uint16_t Modifier;  // 0..3, the qualifier of the date
    uint16_t DualYear;  // always 0: the packed form holds no bits for it
};

// A packed date is three bytes b0 b1 b2, read as the overlapping big-endian words
// W1 = b0 b1 (year in its top 12 bits) and W2 = b1 b2 (month, day, modifier).
PAFDATE UnpackPafDate(uint16_t wordAtField, uint16_t wordAtFieldPlusOne);
