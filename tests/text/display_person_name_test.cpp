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

TEST_F(PersonNameTest, TheSurnameIsUpperCasedWhereItLies) {
    char surname[17] = "mc\x81ller-\xe9z";
    const std::string name = GetDisplayPersonName(hdc, 200, surname, "Ann", "", "");
    EXPECT_STREQ(surname, "MC\x81LLER-\xc9Z");
    EXPECT_EQ(name, "Ann MC\x81LLER-\xc9Z");
}

// The upper case of every byte, as Windows-1252 has it: the runs of lower-case letters and where
// each run goes; every byte outside them stays.
struct CaseRun {
    unsigned first, last, upperFirst;
};
constexpr CaseRun kCaseRuns[] = {
    {'a', 'z', 'A'},     // plain letters
    {0xE0, 0xF6, 0xC0},  // à to ö
    {0xF8, 0xFE, 0xD8},  // ø to þ (÷, 0xF7, is no letter)
    {0x9A, 0x9A, 0x8A},  // š
    {0x9C, 0x9C, 0x8C},  // œ
    {0x9E, 0x9E, 0x8E},  // ž
    {0xFF, 0xFF, 0x9F},  // ÿ
};

TEST_F(PersonNameTest, EveryByteOfTheSurnameTakesItsWindows1252UpperCase) {
    for (unsigned byte = 1; byte < 256; ++byte) {
        unsigned expected = byte;
        for (const CaseRun& run : kCaseRuns)
            if (byte >= run.first && byte <= run.last) expected = run.upperFirst + (byte - run.first);
        char surname[17] = {static_cast<char>(byte), 'x', '\0'};
        const std::string name = GetDisplayPersonName(hdc, 200, surname, "Ann", "", "");
        EXPECT_EQ(static_cast<unsigned char>(surname[0]), expected) << "byte " << byte;
        EXPECT_EQ(name, std::string("Ann ") + static_cast<char>(expected) + "X") << "byte " << byte;
    }
    // The bytes the runs leave alone that a reader might expect to change.
    for (const char* same : {"\xdf", "\xf7", "\x81", "\x8a", "\xc9", "0", "["}) {
        char surname[17];
        std::strcpy(surname, same);
        GetDisplayPersonName(hdc, 200, surname, "", "", "");
        EXPECT_STREQ(surname, same);
    }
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
