// SPDX-License-Identifier: GPL-3.0-or-later
// Unpacking a packed date from its two overlapping big-endian words.
#include "data/paf_date.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Passes three packed bytes as two words that share the middle byte and checks each unpacked
// field. Each row of the table is a test of its own, shown by its bytes in hex.
struct DateCase {
    uint8_t b0, b1, b2;
    uint16_t day, month, year, modifier;
};
void PrintTo(const DateCase& c, std::ostream* os) {
    char bytes[16];
    std::snprintf(bytes, sizeof bytes, "%02X %02X %02X", c.b0, c.b1, c.b2);
    *os << bytes;
}

class PafDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(PafDateTest, UnpacksEveryField) {
    const DateCase& c = GetParam();
    // 79 63 5A gives the words 0x7963 and 0x635A. The top 12 bits, 0x796, are the year 1942; the
    // low 12, 0x35A, split into 00110 for month 6, 10110 for day 22 and 10 for modifier 2.
    const PAFDATE date =
        UnpackPafDate(static_cast<uint16_t>(c.b0 << 8 | c.b1), static_cast<uint16_t>(c.b1 << 8 | c.b2));
    EXPECT_EQ(date.Day, c.day);
    EXPECT_EQ(date.Month, c.month);
    EXPECT_EQ(date.Year, c.year);
    EXPECT_EQ(date.Modifier, c.modifier);
    EXPECT_EQ(date.DualYear, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, PafDateTest,
                         ::testing::Values(DateCase{0x00, 0x00, 0x00, 0, 0, 0, 0},       // no date
                                           DateCase{0x00, 0x00, 0x02, 0, 0, 0, 2},       // still no date
                                           DateCase{0xFF, 0xFF, 0xFF, 31, 31, 4095, 3},  // not checked
                                           DateCase{0x79, 0x63, 0x5A, 22, 6, 1942, 2},
                                           DateCase{0x00, 0x06, 0x80, 0, 13, 0, 0}));  // a status code

}  // namespace
