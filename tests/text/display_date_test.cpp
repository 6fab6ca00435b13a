// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/display_date.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/gdi/surface_dc_fixture.h"
#include "tests/text/paf_dates.h"

namespace {

// Checks the text GetDisplayDate makes of a date, a title and a width in pixels. The first tests
// pass mostly an empty title, so that only the wording of the date counts; the later ones add a
// title and narrow the width until it gives way. A glyph is 8 pixels wide on the fixture's
// surface, so limits are tried at the exact width of a text and one pixel below.
struct DateCase {
    PAFDATE date;
    const char* expected;
};

using DisplayDateTest = SurfaceDcTest;

TEST_F(DisplayDateTest, CalendarDatesCarryTheirPrefixDayMonthAndYear) {
    // The arguments are day, month, year, prefix code and dual year. Codes 0, 1 and 3 give Bef,
    // Abt and Aft; 2, 4 and 7 give no prefix. A part that is 0 is left out.
    const DateCase cases[] = {
        {Date(12, 3, 1850, 0), "Bef 12 Mar 1850"},
        {Date(12, 3, 1850, 1), "Abt 12 Mar 1850"},
        {Date(12, 3, 1850, 2), "12 Mar 1850"},
        {Date(12, 3, 1850, 3), "Aft 12 Mar 1850"},
        {Date(12, 3, 1850, 4), "12 Mar 1850"},
        {Date(12, 3, 1850, 7), "12 Mar 1850"},
        {Date(0, 0, 1850, 1), "Abt 1850"},
        {Date(0, 0, 1850, 2), "1850"},
        {Date(12, 3, 0), "12 Mar "},  // the blank after the month stays
        {Date(12, 0, 1850), "12 1850"},
        {Date(0, 3, 0), "Mar "},
        {Date(0, 0, 0, 1), ""},  // no date: no prefix either
        {Date(0, 0, 0, 0), ""},
        {Date(0, 0, 1850, 2, 1851), "1850"},  // the dual year is never shown
        {Date(1, 1, 95), "1 Jan 95"},         // no century added
        {Date(65535, 12, 65535, 0), "Bef 65535 Dec 65535"},
    };
    for (const DateCase& c : cases) EXPECT_EQ(GetDisplayDate(hdc, 0, c.date, ""), c.expected) << c.expected;
}

TEST_F(DisplayDateTest, MonthsFromThirteenAreStatusTextsThatStandForTheWholeDate) {
    const char* statuses[] = {"SEE NOTES", "SUBMITTED", "CLEARED", "UNCLEARED", "COMPLETED", "CANCELLED",
                              "STILLBORN", "INFANT",    "DNS/CAN", "DNS",       "BIC",       "CHILD"};
    // Month 13 is index 0, SEE NOTES, and month 24 is index 11, CHILD. Day, year and prefix are
    // set to show that the status text replaces them.
    for (uint16_t month = 13; month <= 24; ++month)
        EXPECT_EQ(GetDisplayDate(hdc, 0, Date(5, month, 1850, 1), ""), statuses[month - 13]) << month;
    EXPECT_EQ(GetDisplayDate(hdc, 0, Date(0, 19, 0, 0), ""), "STILLBORN");
    // Past 24 there is neither month nor status, and the day and year are not shown either.
    EXPECT_EQ(GetDisplayDate(hdc, 0, Date(5, 25, 1850, 1), ""), "");
    EXPECT_EQ(GetDisplayDate(hdc, 0, Date(5, 65535, 1850, 1), ""), "");
    // The title stays even though the date part is empty.
    EXPECT_EQ(GetDisplayDate(hdc, -1, Date(5, 25, 0), "Died"), "Died: ");
}

struct FitCase {
    PAFDATE date;
    const char* title;
    // Negative values act as very large widths: -1 is 65535 when read as unsigned, so everything
    // fits.
    int16_t width;
    const char* expected;
};

TEST_F(DisplayDateTest, TheTitleGivesWayToItsInitialThenToNothing) {
    const PAFDATE march = Date(12, 3, 1850);
    // "B: 12 Mar 1850" has 14 glyphs, 112 pixels: it fits at 112, and at 111 the title goes
    // altogether. With no date, "Born: " needs 48 pixels and "B: " needs 24.
    const FitCase cases[] = {
        {march, "Born", 136, "Born: 12 Mar 1850"},  // 17 glyphs: equal width fits
        {march, "Born", 135, "B: 12 Mar 1850"},
        {march, "Born", 112, "B: 12 Mar 1850"},
        {march, "Born", 111, "12 Mar 1850"},
        {march, "Born", 0, "12 Mar 1850"},  // the date part alone is not measured
        {march, "Born", -1, "Born: 12 Mar 1850"},
        {march, "Born", -32768, "Born: 12 Mar 1850"},
        {march, "X", 112, "X: 12 Mar 1850"},  // one letter: step 3 changes nothing
        {march, "X", 111, "12 Mar 1850"},
        {Date(0, 0, 0, 1), "Born", 48, "Born: "},
        {Date(0, 0, 0, 1), "Born", 47, "B: "},
        {Date(0, 0, 0, 1), "Born", 24, "B: "},
        {Date(0, 0, 0, 1), "Born", 23, ""},
        {Date(0, 0, 0), "Married", 72, "Married: "},
        {Date(0, 0, 0), "Married", 71, "M: "},
        {march, "", 0, "12 Mar 1850"},  // no title: nothing is measured
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(GetDisplayDate(hdc, c.width, c.date, c.title), c.expected) << c.title << " in " << c.width;
}

TEST_F(DisplayDateTest, TheCallersTitleIsNotChanged) {
    // Width 0 takes the call through every shortening of the title, so a cut made in the caller's
    // buffer would show here.
    char title[20] = "Married";
    GetDisplayDate(hdc, 0, Date(12, 3, 1850), title);
    EXPECT_STREQ(title, "Married");
}

}  // namespace
