// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/display_place_name.h"

#include <gtest/gtest.h>

#include "tests/platform/gdi/surface_dc_fixture.h"

namespace {

// Checks how GetDisplayPlaceName shortens a place of up to four levels: all that are filled, then
// the first and last of them, then the last alone. Empty levels leave no comma behind.
struct PlaceCase {
    // A level may be an empty string or null; both count as not filled.
    const char* levels[4];
    int16_t width;
    const char* expected;
};

using PlaceNameTest = SurfaceDcTest;

TEST_F(PlaceNameTest, FallsBackFromAllLevelsToFirstAndLastToLast) {
    // At 8 pixels per glyph, "Ashford, England" needs 128, so 127 leaves "England". The last form
    // is returned even at width 0. First and last are told apart by level, not by text, hence
    // "Kent, Kent" at 80.
    const PlaceCase cases[] = {
        {{"Ashford", "", "Kent", "England"}, 176, "Ashford, Kent, England"},  // 22 glyphs
        {{"Ashford", "", "Kent", "England"}, 175, "Ashford, England"},
        {{"Ashford", "", "Kent", "England"}, 128, "Ashford, England"},
        {{"Ashford", "", "Kent", "England"}, 127, "England"},
        {{"Ashford", "", "Kent", "England"}, 0, "England"},
        {{"Ashford", "", "Kent", "England"}, -1, "Ashford, Kent, England"},
        {{"", "", "", ""}, 0, ""},
        {{"", "", "", ""}, -1, ""},
        {{"", "Kent", "", ""}, 800, "Kent"},
        {{"", "Kent", "", ""}, 0, "Kent"},
        {{"Kent", "", "", ""}, 0, "Kent"},
        {{"", "", "", "Kent"}, 0, "Kent"},
        {{"Kent", "", "", "Kent"}, 80, "Kent, Kent"},  // same text, different levels
        {{"Kent", "", "", "Kent"}, 79, "Kent"},
        {{"", "Ashford", "Kent", ""}, 79, "Kent"},  // two levels: the second form is the first
        {{nullptr, "Kent", nullptr, "England"}, 800, "Kent, England"},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(GetDisplayPlaceName(hdc, c.width, c.levels[0], c.levels[1], c.levels[2], c.levels[3]), c.expected)
            << c.expected << " in " << c.width;
    }
}

}  // namespace
