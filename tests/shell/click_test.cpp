// SPDX-License-Identifier: GPL-3.0-or-later
// A click on an ancestor's name band makes that ancestor the root; every other click does nothing.
#include <gtest/gtest.h>

#include <vector>

#include "data/pedigree_table.h"
#include "platform/user/user.h"
#include "state/view_state.h"
#include "tests/fixtures/family_database.h"
#include "tests/support/main_window_harness.h"
#include "tests/support/temp_dir.h"

namespace kinlook_test {
namespace {

class ClickTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        UseDatabase(WriteFamilyDatabase(scratch_.dir("family")));
        OpenMainWindow();  // four generations on 640 x 400
        FreshLog();
    }

    void Click(int x, int y) {
        Windows().click(hwnd_, x, y);
        Pump();
    }

    TempDir scratch_;
};

TEST_F(ClickTest, TheAncestorInSlotFiveBecomesTheRootAndTheTableIsRebuilt) {
    ASSERT_EQ(TafelIndividual[5].RIN, 5);
    ASSERT_EQ(TafelIndividual[8].RIN, 8);
    Click(400, 150);  // slot 5's band: (320, 140) to (475, 157)
    EXPECT_EQ(TafelOneRIN, 5);
    const uint16_t expected[] = {0, 5, 10, 11, 20, 21, 22, 23, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(TafelIndividual[n].RIN, expected[n]) << "slot " << n;
    // Repainted around the new root, with the same number of generations.
    EXPECT_EQ(iGenerations, 4);
    EXPECT_TRUE(platform::FindText(Log(), TafelIndividual[1].DisplayName).has_value());
}

TEST_F(ClickTest, TheNewRootIsReadUnderTheHourglassAndThenPainted) {
    const size_t before = Windows().cursorsShown().size();
    Click(400, 150);
    ASSERT_EQ(TafelOneRIN, 5);
    const std::vector<platform::CursorShape> shown(Windows().cursorsShown().begin() + static_cast<long>(before),
                                                   Windows().cursorsShown().end());
    // The fill, then the paint, which finds the table filled for its four generations.
    using enum platform::CursorShape;
    EXPECT_EQ(shown, (std::vector{Wait, Arrow, Wait, Arrow}));
}

struct Miss {
    const char* what;
    int x;
    int y;
};

const Miss kMisses[] = {
    {"the root's band", 100, 185},
    {"an empty slot's band (slot 12)", 500, 205},
    {"a detail line of slot 5", 400, 165},
    {"the gap between slots 4 and 5", 400, 100},
    {"the column edge left of the root's band", 5, 185},
    {"the last pixel row below slot 5's band", 400, 157},
};

TEST_F(ClickTest, ClicksBesideAnAncestorsBandChangeNothingAndDoNotRepaint) {
    for (const Miss& miss : kMisses) {
        Click(miss.x, miss.y);
        EXPECT_EQ(TafelOneRIN, 1) << miss.what;
        EXPECT_EQ(TafelIndividual[5].RIN, 5) << miss.what;
        EXPECT_TRUE(Log().operations.empty()) << miss.what;
    }
}

TEST_F(ClickTest, WhereBandsOverlapTheLowerSlotTakesTheClick) {
    SendMessage(hwnd_, WM_COMMAND, 106, 0);
    // Six generations in 382 px: slot 32's band is rows 0 to 15, slot 33's rows 11 to 27.
    ASSERT_EQ(TafelIndividual[32].RIN, 32);
    ASSERT_EQ(TafelIndividual[33].RIN, 33);
    Click(600, 13);
    EXPECT_EQ(TafelOneRIN, 32);
}

TEST_F(ClickTest, PrimaryGoesBackToRINOne) {
    Click(400, 150);
    ASSERT_EQ(TafelOneRIN, 5);
    FreshLog();
    SendMessage(hwnd_, WM_COMMAND, 26, 0);
    EXPECT_EQ(TafelOneRIN, 1);
    EXPECT_EQ(TafelIndividual[2].RIN, 2);
    EXPECT_EQ(TafelIndividual[8].RIN, 8);
    EXPECT_FALSE(Log().operations.empty());
}

TEST_F(ClickTest, GrowingTheChartReadsTheNewGenerationsForTheSameRoot) {
    ASSERT_EQ(TafelIndividual[16].RIN, 0);  // four generations were read
    SendMessage(hwnd_, WM_COMMAND, 105, 0);
    EXPECT_EQ(TafelIndividual[16].RIN, 16);
    EXPECT_EQ(TafelIndividual[17].RIN, 17);
    EXPECT_EQ(TafelIndividual[20].RIN, 20);
}

}  // namespace
}  // namespace kinlook_test
