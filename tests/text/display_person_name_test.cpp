// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/display_person_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/platform/gdi/surface_dc_fixture.h"

namespace {

// Checks which form of a name GetDisplayPersonName picks for a width, and its side effect: the
// surname is upper-cased in the caller's buffer, while the other given names stay as they are.
// Widths are in pixels at 8 per glyph.
struct NameCase {
    const char* given;
    const char* surname;
    int16_t width;
    const char* expected;
};

using PersonNameTest = SurfaceDcTest;

TEST_F(PersonNameTest, FallsBackFromTheFullNameToTheInitialToTheSurname) {
    // "J. SMITH" has 8 glyphs, 64 pixels, so 63 leaves the surname alone. An empty given name
    // still leaves its blank: " SMITH" needs 48.
    const NameCase cases[] = {
        {"John", "Smith", 80, "John SMITH"},  // 10 glyphs: equal width fits
        {"John", "Smith", 79, "J. SMITH"},
        {"John", "Smith", 64, "J. SMITH"},
        {"John", "Smith", 63, "SMITH"},
        {"John", "Smith", 0, "SMITH"},        // the last form is not measured
        {"John", "Smith", -1, "John SMITH"},  // 65535
        {"John", "Smith", -32768, "John SMITH"},
        {"", "Smith", 48, " SMITH"},
        {"", "Smith", 47, "SMITH"},
        {"John", "", 40, "John "},
        {"John", "", 39, "J. "},
        {"John", "", 23, ""},
        {"", "", 0, ""},
    };
    for (const NameCase& c : cases) {
        // The function writes to the surname, so each case gets a fresh writable copy; the buffer
        // holds 16 characters and the zero.
        char surname[17];
        strcpy(surname, c.surname);
        EXPECT_EQ(GetDisplayPersonName(hdc, c.width, surname, c.given, "", ""), c.expected)
            << c.given << " " << c.surname << " in " << c.width;
    }
}

TEST_F(PersonNameTest, TheSurnameIsUpperCasedWhereItLiesOnlyFromAToZ) {
    // Bytes outside a to z must survive unchanged. The letters after the two hex escapes are not
    // hex digits, so each escape is one byte.
    char surname[17] = "mc\x81ller-\xe9z";
    const std::string name = GetDisplayPersonName(hdc, 200, surname, "Ann", "", "");
    EXPECT_STREQ(surname, "MC\x81LLER-\xe9Z");
    EXPECT_EQ(name, "Ann MC\x81LLER-\xe9Z");
}

TEST_F(PersonNameTest, SecondAndThirdGivenNamesAreNeitherShownNorChanged) {
    char surname[17] = "Smith";
    char given2[17] = "Henry";
    char given3[17] = "james";
    // Ten glyphs fill the 80 pixels exactly.
    EXPECT_EQ(GetDisplayPersonName(hdc, 80, surname, "John", given2, given3), "John SMITH");
    EXPECT_STREQ(given2, "Henry");
    EXPECT_STREQ(given3, "james");
}

}  // namespace
