// SPDX-License-Identifier: GPL-3.0-or-later
// Dates for the display tests, field by field.
#pragma once

#include "data/paf_date.h"

inline PAFDATE Date(uint16_t day, uint16_t month, uint16_t year, uint16_t modifier = 2, uint16_t dualYear = 0) {
    PAFDATE date{};
    date.Day = day;
    date.Month = month;
    date.Year = year;
    date.Modifier = modifier;
    date.DualYear = dualYear;
    return date;
}
