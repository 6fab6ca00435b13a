// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start state and its commands: the generation items with their check marks,
// the greyed GoTo items, Print without a printer, ids without a command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "platform/gdi/drawing_record.h"
#include "platform/headless/dialog_backend.h"
#include "platform/user/menu_model.h"
#include "platform/user/user.h"
#include "state/view_state.h"
#include "tests/support/main_window_harness.h"

namespace kinlook_test {
namespace {

// Sends menu commands to a main window opened without a database, then checks the chart's globals,
// the menu flags and the drawing log. Command() returns only when the window has handled the
// message, so tests can look at the results at once. The view state lives in globals that the
// window and the tests share, and commands within one test build on each other. Tests that ask
// whether something was painted clear the log first.
class CommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        OpenMainWindow();
    }

    UINT Flags(UINT id) {
        const platform::MenuItem* item = platform::FindMenuCommand(GetMenu(hwnd_), id);
        // ASSERT cannot be used in a function that returns a value. A missing item therefore
        // records a failure and reads as having no flags, which avoids a null dereference.
        EXPECT_NE(item, nullptr) << id;
        return item == nullptr ? 0 : item->flags;
    }

    // The generation items that carry a check mark.
    std::vector<UINT> Checked() {
        std::vector<UINT> ids;
        // 101 is the automatic choice; 102 to 106 are the fixed counts 2 to 6.
        for (UINT id = 101; id <= 106; ++id)
            if ((Flags(id) & MF_CHECKED) != 0) ids.push_back(id);
        return ids;
    }

    LRESULT Command(WPARAM id) { return SendMessage(hwnd_, WM_COMMAND, id, 0); }
};

TEST_F(CommandsTest, StartsWithFourFixedGenerationsCheckedAndTheGoToItemsGrey) {
    EXPECT_EQ(Checked(), std::vector<UINT>{104});
    EXPECT_NE(Flags(26) & MF_GRAYED, 0u);
    EXPECT_NE(Flags(21) & MF_GRAYED, 0u);
    for (const UINT id : {10, 18, 19, 71, 101, 102, 103, 104, 105, 106}) EXPECT_EQ(Flags(id) & MF_GRAYED, 0u) << id;
    EXPECT_EQ(iGenerationsAuto, 0);
    EXPECT_EQ(iMaxShownTafel, 15);
    EXPECT_EQ(Windows().frame(hwnd_)->title, "Kinlook For Windows");
}

TEST_F(CommandsTest, EveryFixedCountRepaintsWithItsSlotsAndMovesTheMark) {
    for (int n = 2; n <= 6; ++n) {
        FreshLog();
        EXPECT_EQ(Command(static_cast<WPARAM>(100 + n)), 0);
        EXPECT_EQ(iGenerations, n);
        EXPECT_EQ(iGenerationsAuto, 0);
        // Each generation doubles the slots of the one before: three generations give 1 + 2 + 4 =
        // 7 slots.
        EXPECT_EQ(iMaxShownTafel, (1 << n) - 1);
        EXPECT_EQ(Checked(), std::vector<UINT>{static_cast<UINT>(100 + n)});
        // The repaint came before the command returned.
        EXPECT_TRUE(platform::FindText(Log(), "Kinlook for Windows by Quellenbrockart").has_value()) << n;
    }
}

TEST_F(CommandsTest, AFixedChoiceRemembersTheCountBeforeIt) {
    Command(105);
    Command(103);
    // The window starts with 4: choosing 105 stored that 4, and choosing 103 then stored 5.
    EXPECT_EQ(iPreviousGenerations, 5);
    EXPECT_EQ(iGenerations, 3);
    Command(103);
    // Choosing the current count again still stores it, so the previous count becomes 3 as well.
    EXPECT_EQ(iPreviousGenerations, 3);
    EXPECT_EQ(Checked(), std::vector<UINT>{103});
}

TEST_F(CommandsTest, AutoLeavesThePreviousCountAndLetsThePaintChoose) {
    Command(105);
    Command(101);
    // This 4 was stored by command 105; had the automatic choice stored a count too, it would be
    // 5.
    EXPECT_EQ(iPreviousGenerations, 4);
    EXPECT_EQ(iGenerationsAuto, 1);
    EXPECT_EQ(iGenerations, 5);  // 640 x 400 fits five
    EXPECT_EQ(iWidth, 126);
    EXPECT_EQ(Checked(), std::vector<UINT>{101});
}

TEST_F(CommandsTest, PrintWithoutADefaultPrinterReturnsOneAndLeavesTheWindowEnabled) {
    platform::headless::HeadlessDialogSession dialogs(Windows());
    // The key is queued first because the box runs inside the command, which returns only once the
    // box is closed.
    dialogs.dialogs().pressKey(VK_ESCAPE);  // the box that says there is no printer
    EXPECT_EQ(Command(71), 1);
    EXPECT_TRUE(IsWindowEnabled(hwnd_));
    // No step left over shows that the box did appear and took the Escape key.
    EXPECT_EQ(Windows().pendingSteps(), 0u);
}

TEST_F(CommandsTest, AnIdWithoutACommandChangesNothing) {
    FreshLog();
    EXPECT_EQ(Command(999), 0);
    // 100 and 107 lie just outside the generation items 101 to 106, so they catch a range check
    // that is off by one.
    EXPECT_EQ(Command(100), 0);
    EXPECT_EQ(Command(107), 0);
    EXPECT_TRUE(Log().operations.empty());
    EXPECT_EQ(iGenerations, 4);
    EXPECT_EQ(Checked(), std::vector<UINT>{104});
}

}  // namespace
}  // namespace kinlook_test
