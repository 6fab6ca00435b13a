// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/display_vars.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/pedigree_table.h"
#include "tests/platform/gdi/surface_dc_fixture.h"
#include "tests/text/paf_dates.h"

namespace {

// Checks UPDATEDISPLAYVARS, which reads one slot of the global TafelIndividual table and writes
// the seven display strings back into it. Person fills a slot, the test calls the function with a
// width, a switch for titles and the slot number, then reads the strings from the same slot. The
// table is shared by all tests, so SetUp clears it first. Besides the shortening of texts, the
// tests cover empty slots, odd slots, overlong places and slot numbers out of range.
class DisplayVarsTest : public SurfaceDcTest {
protected:
    void SetUp() override {
        SurfaceDcTest::SetUp();
        for (TAFEL_INDIVIDUAL& slot : TafelIndividual) slot = TAFEL_INDIVIDUAL{};
    }

    // A man with every field of the chart filled; slot j holds him.
    static TAFEL_INDIVIDUAL& Person(int16_t j) {
        // The reference is to the table itself, so the caller sees what UPDATEDISPLAYVARS writes.
        // Display strings are not reset here.
        TAFEL_INDIVIDUAL& slot = TafelIndividual[j];
        slot.RIN = 12;
        strcpy(slot.Surname, "Smith");
        strcpy(slot.Given1, "John");
        slot.BirthDate = Date(12, 3, 1850);
        strcpy(slot.BirthPlace1, "Ashford");
        strcpy(slot.BirthPlace3, "Kent");
        strcpy(slot.BirthPlace4, "England");
        // Marriage fields are filled whatever the slot number, so an odd slot without marriage
        // strings owes that to the function.
        slot.MarriageDate = Date(3, 6, 1875);
        strcpy(slot.MarriagePlace1, "Dover");
        slot.DeathDate = Date(0, 0, 1901);
        strcpy(slot.DeathPlace2, "London");
        return slot;
    }
};

// One call and the strings it must leave; titles is 1 to put Born, Married and Died before the
// dates, 0 to leave them off.
struct SlotCase {
    int16_t width;
    int16_t titles;
    const char* name;
    const char* birthDate;
    const char* birthPlace;
    const char* marriageDate;
    const char* marriagePlace;
    const char* deathDate;
    const char* deathPlace;
};

TEST_F(DisplayVarsTest, AnEvenSlotGetsAllSevenStringsFittedToTheWidth) {
    // At 154 the longest date, "Married: 3 Jun 1875", has 19 glyphs, 152 pixels, and fits whole.
    // At 128 "Born: 12 Mar 1850" needs 136 and falls back to "B: ", while "Ashford, England" fits
    // exactly.
    const SlotCase cases[] = {
        // All three birth-place levels are 176 px.
        {154, 1, "John SMITH", "Born: 12 Mar 1850", "Ashford, England", "Married: 3 Jun 1875", "Dover", "Died: 1901",
         "London"},
        {128, 1, "John SMITH", "B: 12 Mar 1850", "Ashford, England", "M: 3 Jun 1875", "Dover", "Died: 1901", "London"},
        // Titles off: dates stay whole while names and places shrink.
        {8, 0, "SMITH", "12 Mar 1850", "England", "3 Jun 1875", "Dover", "1901", "London"},
    };
    for (const SlotCase& c : cases) {
        // Refills the slot for every case, because the previous call left the surname in capitals.
        TAFEL_INDIVIDUAL& slot = Person(2);
        UPDATEDISPLAYVARS(hdc, c.width, c.titles, 2);
        EXPECT_STREQ(slot.DisplayName, c.name) << c.width;
        EXPECT_STREQ(slot.DisplayBirthDate, c.birthDate) << c.width;
        EXPECT_STREQ(slot.DisplayBirthPlace, c.birthPlace) << c.width;
        EXPECT_STREQ(slot.DisplayMarriageDate, c.marriageDate) << c.width;
        EXPECT_STREQ(slot.DisplayMarriagePlace, c.marriagePlace) << c.width;
        EXPECT_STREQ(slot.DisplayDeathDate, c.deathDate) << c.width;
        EXPECT_STREQ(slot.DisplayDeathPlace, c.deathPlace) << c.width;
    }
}

TEST_F(DisplayVarsTest, OddSlotsGetNoMarriageEvenWhenTheirFieldsHoldOne) {
    for (int16_t j : {1, 3}) {
        TAFEL_INDIVIDUAL& slot = Person(j);
        // Old text shows that the function clears the marriage strings rather than just skipping
        // them.
        strcpy(slot.DisplayMarriageDate, "stale");
        strcpy(slot.DisplayMarriagePlace, "stale");
        UPDATEDISPLAYVARS(hdc, 400, 1, j);
        EXPECT_STREQ(slot.DisplayMarriageDate, "") << j;
        EXPECT_STREQ(slot.DisplayMarriagePlace, "") << j;
        EXPECT_STREQ(slot.DisplayName, "John SMITH") << j;
    }
}

TEST_F(DisplayVarsTest, AnEmptySlotGetsSevenEmptyStringsAndKeepsItsSurname) {
    TAFEL_INDIVIDUAL& slot = Person(4);
    // RIN 0 alone marks the slot as empty; its other fields stay filled, so the blanks cannot come
    // from missing data.
    slot.RIN = 0;
    for (char* field : {slot.DisplayName, slot.DisplayBirthDate, slot.DisplayBirthPlace, slot.DisplayMarriageDate,
                        slot.DisplayMarriagePlace, slot.DisplayDeathDate, slot.DisplayDeathPlace})
        strcpy(field, "stale");
    UPDATEDISPLAYVARS(hdc, 154, 1, 4);
    for (const char* field : {slot.DisplayName, slot.DisplayBirthDate, slot.DisplayBirthPlace, slot.DisplayMarriageDate,
                              slot.DisplayMarriagePlace, slot.DisplayDeathDate, slot.DisplayDeathPlace})
        EXPECT_STREQ(field, "");
    // A filled slot would have its surname upper-cased; here it stays as it was.
    EXPECT_STREQ(slot.Surname, "Smith");
}

TEST_F(DisplayVarsTest, MissingDatesShowTheirTitlesAsFarAsTheyFit) {
    TAFEL_INDIVIDUAL& slot = Person(2);
    slot.BirthDate = PAFDATE{};
    slot.MarriageDate = PAFDATE{};
    const struct {
        int16_t width;
        const char* born;
        const char* married;
    } cases[] = {{72, "Born: ", "Married: "}, {71, "Born: ", "M: "}, {47, "B: ", "M: "}, {23, "", ""}};
    // "Married: " needs 72 pixels, "Born: " 48 and the initials with colon and blank 24. So 71
    // shortens only the marriage title, 47 both, and 23 leaves nothing.
    for (const auto& c : cases) {
        UPDATEDISPLAYVARS(hdc, c.width, 1, 2);
        EXPECT_STREQ(slot.DisplayBirthDate, c.born) << c.width;
        EXPECT_STREQ(slot.DisplayMarriageDate, c.married) << c.width;
    }
    // With titles off a missing date gives an empty string, however wide the space.
    UPDATEDISPLAYVARS(hdc, 400, 0, 2);
    EXPECT_STREQ(slot.DisplayBirthDate, "");
    EXPECT_STREQ(slot.DisplayMarriageDate, "");
}

TEST_F(DisplayVarsTest, OnlyTheDisplayStringsAndTheSurnameChange) {
    TAFEL_INDIVIDUAL& slot = Person(2);
    // A copy, not a reference, since the call changes the slot in place.
    const TAFEL_INDIVIDUAL before = slot;
    UPDATEDISPLAYVARS(hdc, 154, 1, 2);
    EXPECT_STREQ(slot.Surname, "SMITH");
    EXPECT_STREQ(slot.Given1, before.Given1);
    EXPECT_STREQ(slot.BirthPlace1, before.BirthPlace1);
    EXPECT_STREQ(slot.BirthPlace4, before.BirthPlace4);
    EXPECT_STREQ(slot.MarriagePlace1, before.MarriagePlace1);
    EXPECT_STREQ(slot.DeathPlace2, before.DeathPlace2);
    EXPECT_EQ(slot.BirthDate.Year, 1850);
    EXPECT_EQ(slot.MarriageDate.Month, 6);
    EXPECT_EQ(slot.RIN, 12);
    // The neighbouring slot is still as SetUp cleared it.
    EXPECT_TRUE(TafelIndividual[1].RIN == 0 && TafelIndividual[1].DisplayName[0] == '\0');
}

TEST_F(DisplayVarsTest, AFullPlaceOfFourLongLevelsIsStoredAsItsFirst69Characters) {
    TAFEL_INDIVIDUAL& slot = Person(3);
    // Four levels of 16 characters and three separators of two make 70, one more than the display
    // field keeps.
    const std::string level(16, 'a');
    for (char* field : {slot.BirthPlace1, slot.BirthPlace2, slot.BirthPlace3, slot.BirthPlace4})
        strcpy(field, level.c_str());
    // Width -1 lets the full form fit, so the cut comes from the size of the field and not from
    // the width.
    UPDATEDISPLAYVARS(hdc, -1, 1, 3);
    const std::string full = level + ", " + level + ", " + level + ", " + level;
    ASSERT_EQ(full.size(), 70u);
    EXPECT_EQ(std::string(slot.DisplayBirthPlace), full.substr(0, 69));
}

TEST_F(DisplayVarsTest, SlotNumbersOutsideTheTableDoNothing) {
    // The last slot is the one next to the first number past the end. Its surname in mixed case
    // and its empty display name would both change if a call reached it.
    TAFEL_INDIVIDUAL& last = Person(TAFEL_SLOTS - 1);
    UPDATEDISPLAYVARS(hdc, 154, 1, -1);
    UPDATEDISPLAYVARS(hdc, 154, 1, TAFEL_SLOTS);
    UPDATEDISPLAYVARS(hdc, 154, 1, 32767);
    EXPECT_STREQ(last.Surname, "Smith");
    EXPECT_STREQ(last.DisplayName, "");
    UPDATEDISPLAYVARS(hdc, 154, 1, TAFEL_SLOTS - 1);  // the last slot itself is inside
    EXPECT_STREQ(last.DisplayName, "John SMITH");
}

}  // namespace
