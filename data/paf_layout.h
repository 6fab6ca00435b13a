// SPDX-License-Identifier: GPL-3.0-or-later
// Record sizes and field offsets of INDIV2.DAT, MARR2.DAT and NAME2.DAT.
#pragma once

#include <cstdint>

constexpr uint32_t INDIV2_RECORD_SIZE = 92;
constexpr uint32_t MARR2_RECORD_SIZE = 28;
constexpr uint32_t NAME2_RECORD_SIZE = 21;

// INDIV2.DAT: name indexes, packed dates and the parents' MRIN.
constexpr uint32_t INDIV2_SURNAME = 0;
constexpr uint32_t INDIV2_GIVEN1 = 2;
constexpr uint32_t INDIV2_GIVEN2 = 4;
constexpr uint32_t INDIV2_GIVEN3 = 6;
constexpr uint32_t INDIV2_BIRTH_DATE = 11;
constexpr uint32_t INDIV2_BIRTH_PLACE1 = 15;  // levels 1..4 follow at steps of 2
constexpr uint32_t INDIV2_CHRIS_DATE = 23;
constexpr uint32_t INDIV2_CHRIS_PLACE1 = 27;
constexpr uint32_t INDIV2_DEATH_DATE = 35;
constexpr uint32_t INDIV2_DEATH_PLACE1 = 39;
constexpr uint32_t INDIV2_BURIAL_DATE = 47;
constexpr uint32_t INDIV2_BURIAL_PLACE1 = 51;
constexpr uint32_t INDIV2_PARENTS_MRIN = 78;

// MARR2.DAT: the couple, the marriage date and place.
constexpr uint32_t MARR2_HUSBAND = 0;
constexpr uint32_t MARR2_WIFE = 2;
constexpr uint32_t MARR2_DATE = 6;
constexpr uint32_t MARR2_PLACE1 = 10;

// NAME2.DAT: the text of a name index.
constexpr uint32_t NAME2_TEXT = 2;
constexpr uint16_t NAME2_TEXT_LENGTH = 16;

constexpr uint16_t PLACE_LEVELS = 4;
constexpr uint32_t PLACE_LEVEL_STEP = 2;

// 32-bit unsigned: 65535 x 92 + 91 does not fit in 16 bits.
constexpr uint32_t FieldPosition(uint16_t record, uint32_t recordSize, uint32_t offset) {
    return static_cast<uint32_t>(record) * recordSize + offset;
}
