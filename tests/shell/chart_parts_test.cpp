// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the chart after each paint: one part per shown person with its
// name, RIN, detail lines and band; the focused person, announced when it moves; the status line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "platform/user/user.h"
#include "platform/user/window_input.h"
#include "state/view_state.h"
#include "tests/fixtures/family_database.h"
#include "tests/support/main_window_harness.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture/description_parser.h"

namespace kinlook_test {
namespace {

// Checks the parts published for screen readers against a three-person database written from this
// text. The fixture opens the main window on that database; the tests then send keys or menu
// events, let Pump() deliver them, and read the parts of the window's frame. Person 1 is the child
// of marriage 1, so persons 1, 2 and 3 fill the slots of the same numbers and the slots beyond
// them stay empty. The chart's globals are shared with the window, so tests compare with them or
// set them directly.
const char kWarners[] = R"(
person 1 | surname=Warner | given=Sarah | birth=3.4.1950 | birthplace=Ulm, Baden | parents=1
person 2 | surname=Warner | given=Tom | birth=1.2.1920 | death=5.6.1990 | deathplace=Bonn
person 3 | surname=Lee | given=Ada
marriage 1 | husband=2 | wife=3 | date=7.8.1945 | place=Kiel
)";

class ChartPartsTest : public MainWindowTest {
protected:
    // The database must be written and selected before the window opens, so that the first paint
    // already shows its people.
    void SetUp() override {
        MainWindowTest::SetUp();
        fixture::WriteDatabaseFromText(kWarners, scratch_.dir("warners"));
        UseDatabase(std::filesystem::absolute(scratch_.path() / "warners"));
        OpenMainWindow();
    }

    // Looks the frame up on each call; call it after Pump() to read the state that the input led
    // to.
    const platform::WindowParts& Parts() { return Windows().frame(hwnd_)->parts; }

    TempDir scratch_;
};

TEST_F(ChartPartsTest, EveryShownPersonIsAPartNamedAndDescribedOverItsBand) {
    const platform::WindowParts& parts = Parts();
    EXPECT_EQ(parts.name, "Pedigree chart");
    ASSERT_EQ(parts.parts.size(), 4u);  // slots 1, 2, 3 and the status line
    struct Expected {
        int slot;
        const char* name;
        const char* description;
    };
    // Dates in the source are day first, so 3.4.1950 becomes 3 Apr 1950. A missing place is left
    // out, as after Tom's birth. The marriage is told on the husband's part only, which leaves
    // Ada's description empty.
    const Expected expected[] = {
        {1, "Sarah WARNER, RIN 1", "Born: 3 Apr 1950; Ulm, Baden"},
        {2, "Tom WARNER, RIN 2", "Born: 1 Feb 1920; Died: 5 Jun 1990; Bonn; Married: 7 Aug 1945; Kiel"},
        {3, "Ada LEE, RIN 3", ""},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const platform::WindowPart& part = parts.parts[i];
        EXPECT_EQ(part.role, WPR_ITEM);
        EXPECT_EQ(part.name, expected[i].name);
        EXPECT_EQ(part.description, expected[i].description);
        const RECT& band = rectHitArea[expected[i].slot];
        EXPECT_EQ(part.rect, (platform::DeviceRect{band.left, band.top, band.right, band.bottom})) << part.name;
    }
    const platform::WindowPart& status = parts.parts[3];
    EXPECT_EQ(status.role, WPR_STATUSBAR);
    EXPECT_EQ(status.name, "Kinlook for Windows by Quellenbrockart");
    EXPECT_EQ(status.rect, (platform::DeviceRect{0, 383, 640, 400}));
    // The focus is an index into the parts, not a slot number: 0 is slot 1.
    EXPECT_EQ(parts.focus, 0);
}

TEST_F(ChartPartsTest, TheFocusFollowsTheKeysAndEachMoveIsAnnounced) {
    // Events from before the keys are copied so that they can be cut off below, leaving only what
    // this test causes.
    const std::vector<std::string> before = Windows().frame(hwnd_)->focusEvents;
    Windows().pressKey(hwnd_, VK_RIGHT, platform::kModifierShift);
    Pump();
    // Shift+Right goes from slot 1 to the mother in slot 3, which is part 2.
    EXPECT_EQ(Parts().focus, 2);
    Windows().pressKey(hwnd_, VK_RIGHT);  // slot 6: empty, nothing moves
    Windows().pressKey(hwnd_, VK_UP);     // the father
    Pump();
    EXPECT_EQ(Parts().focus, 1);
    std::vector<std::string> events = Windows().frame(hwnd_)->focusEvents;
    // The refused move to slot 6 must add no event, so exactly two remain after the cut.
    events.erase(events.begin(), events.begin() + static_cast<long>(before.size()));
    EXPECT_EQ(events, (std::vector<std::string>{"Ada LEE, RIN 3", "Tom WARNER, RIN 2"}));
    // A new root: the focus on it, announced.
    Windows().pressKey(hwnd_, VK_RETURN);
    Pump();
    // Tom moves from slot 2 to slot 1, so his part changes from index 1 to index 0.
    EXPECT_EQ(Parts().parts[0].name, "Tom WARNER, RIN 2");
    EXPECT_EQ(Parts().focus, 0);
    EXPECT_EQ(Windows().frame(hwnd_)->focusEvents.back(), "Tom WARNER, RIN 2");
}

TEST_F(ChartPartsTest, TheStatusPartSaysWhatTheStatusLineShows) {
    // The status line comes last, after the persons. Its index can be kept because highlighting
    // menu items leaves the persons shown unchanged.
    const size_t status = Parts().parts.size() - 1;
    Windows().highlightMenuItem(hwnd_, 10);
    Pump();
    EXPECT_EQ(Parts().parts[status].name, "Allows you to search for a PAF database and open it for viewing");
    Windows().highlightPopup(hwnd_, "GoTo");
    Pump();
    EXPECT_EQ(Parts().parts[status].name, "");
    Windows().closeMenu(hwnd_);
    Pump();
    EXPECT_EQ(Parts().parts[status].name, "Kinlook for Windows by Quellenbrockart");
}

TEST_F(ChartPartsTest, WithoutADatabaseOnlyTheStatusLineIsAPart) {
    EmptyTafel();
    // Marks the emptied table as filled to its last slot, so that the paint does not read the
    // persons in again.
    iTafelFilledTo = TAFEL_LAST_SLOT;
    PaintNow();
    ASSERT_EQ(Parts().parts.size(), 1u);
    EXPECT_EQ(Parts().parts[0].role, WPR_STATUSBAR);
    // No person is shown, so no index is valid and -1 stands for no focus.
    EXPECT_EQ(Parts().focus, -1);
}

}  // namespace
}  // namespace kinlook_test
