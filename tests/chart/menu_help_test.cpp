// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's menu help: what each WM_MENUSELECT shows in the box at the bottom.
#include "chart/menu_help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/menu_model.h"
#include "platform/user/user.h"
#include "platform/user/window_input.h"
#include "tests/support/main_window_harness.h"

namespace kinlook_test {
namespace {

const char kBanner[] = "Kinlook for Windows by Quellenbrockart";

class MenuHelpTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        OpenMainWindow();
        FreshLog();
    }

    // The status line as drawn since the last FreshLog, with the white fills inside the box left out
    // (an opaque text cell repeats the box's own white).
    std::vector<std::string> StatusLine() {
        std::vector<std::string> out;
        bool boxSeen = false;
        for (const std::string& call : Describe(Log())) {
            if (call.rfind("fill ", 0) == 0) {
                if (boxSeen) continue;
                boxSeen = true;
            }
            out.push_back(call);
        }
        return out;
    }

    static std::vector<std::string> Expected(const std::string& text) {
        std::vector<std::string> out = {"fill 0,383,640,400 #ffffff"};
        if (!text.empty()) out.push_back("text '" + text + "' at 3,399 align 8 #000000 clip 0,383,640,400");
        out.push_back("line 0,382 -> 640,382 w1 #000000");
        return out;
    }
};

struct HelpCase {
    UINT id;
    const char* text;
};

const HelpCase kHelpTexts[] = {
    {10, "Allows you to search for a PAF database and open it for viewing"},
    {18, "Shows information about the program"},
    {19, "Closes the current database and completely exits the Kinlook"},
    {26, "Puts the primary person in the first position on the pedigree"},
    {21, "Puts any particular person in the first position on the pedigree"},
    {71, "Sends a standard four generation pedigree to your printer"},
    {101, "Automatically adjusts the number of generations to fit in the window"},
    {102, "Always uses two generations, regardless of window size"},
    {103, "Always uses three generations, regardless of window size"},
    {104, "Always uses four generations, regardless of window size"},
    {105, "Always uses five generations, regardless of window size"},
    {106, "Always uses six generations, regardless of window size"},
    {0xF000, "Allows you to change the size of this window (you can also do this with the mouse)"},
    {200, "Finds a person by name and puts that person in the first position on the pedigree"},
    {201, "Shows the parents, spouses, children and siblings of the person in the first position"},
    {202, "Puts the previous person back in the first position on the pedigree"},
    {203, "Puts the person you went back from in the first position again"},
};

TEST_F(MenuHelpTest, EveryItemWithHelpShowsItsTextAndReturnsZero) {
    for (const HelpCase& help : kHelpTexts) {
        FreshLog();
        EXPECT_EQ(SendMessage(hwnd_, WM_MENUSELECT, help.id, MAKELPARAM(MF_HILITE, 0)), 0);
        EXPECT_EQ(StatusLine(), Expected(help.text)) << help.id;
    }
}

TEST_F(MenuHelpTest, HighlightingOpenShowsItsHelpAndClosingTheMenuBringsBackTheBanner) {
    Windows().highlightPopup(hwnd_, "Project");
    Pump();
    EXPECT_EQ(StatusLine(), Expected(""));

    FreshLog();
    Windows().highlightMenuItem(hwnd_, 10);
    Pump();
    EXPECT_EQ(StatusLine(), Expected(kHelpTexts[0].text));

    FreshLog();
    Windows().closeMenu(hwnd_);
    Pump();
    EXPECT_EQ(StatusLine(), Expected(kBanner));
}

TEST_F(MenuHelpTest, SeparatorsPopupTitlesAndOtherSystemItemsClearTheBox) {
    const HMENU project = platform::MenuItemAt(GetMenu(hwnd_), 0)->popup;
    Windows().highlightMenuPosition(hwnd_, project, 1);  // the separator under "&Open..."
    Pump();
    EXPECT_EQ(StatusLine(), Expected(""));

    for (const UINT id : {SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE, SC_RESTORE, SC_TASKLIST}) {
        FreshLog();
        Windows().highlightSystemMenuItem(hwnd_, id);
        Pump();
        EXPECT_EQ(StatusLine(), Expected("")) << id;
    }

    FreshLog();
    Windows().highlightSystemMenuItem(hwnd_, SC_SIZE);
    Pump();
    EXPECT_EQ(StatusLine(), Expected(kHelpTexts[12].text));
}

TEST_F(MenuHelpTest, TheClosedMenuWinsWhateverTheItem) {
    SendMessage(hwnd_, WM_MENUSELECT, 10, MAKELPARAM(0xFFFF, 0));
    EXPECT_EQ(StatusLine(), Expected(kBanner));
}

TEST_F(MenuHelpTest, APopupWhoseHandleEqualsACommandIdShowsNoHelp) {
    SendMessage(hwnd_, WM_MENUSELECT, 101, MAKELPARAM(MF_POPUP | MF_HILITE, 0));
    EXPECT_EQ(StatusLine(), Expected(""));
}

TEST_F(MenuHelpTest, TheBoxCoincidesWithThePaintsSoTheBannerCoversEveryTrace) {
    SendMessage(hwnd_, WM_MENUSELECT, 10, MAKELPARAM(MF_HILITE, 0));
    const std::vector<std::string> help = StatusLine();
    FreshLog();
    PaintNow();
    const std::vector<std::string> paint = Describe(Log());
    ASSERT_GE(paint.size(), 3u);
    // The paint ends with the same box, the banner in it, then the same separator.
    EXPECT_EQ(paint[paint.size() - 3], help[0]);
    EXPECT_EQ(paint.back(), help.back());
}

TEST_F(MenuHelpTest, ALongHelpTextIsCutAtTheClientAreasRightEdge) {
    platform::ReportResize(hwnd_, 200, 100);
    UpdateWindow(hwnd_);
    FreshLog();
    SendMessage(hwnd_, WM_MENUSELECT, SC_SIZE, MAKELPARAM(MF_HILITE | MF_SYSMENU, 0));
    const std::vector<std::string> drawn = StatusLine();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1], "text '" + std::string(kHelpTexts[12].text) + "' at 3,99 align 8 #000000 clip 0,83,200,100");
}

TEST(MenuHelpTextTest, IdsWithoutHelpHaveNone) {
    EXPECT_EQ(MenuHelpText(0), nullptr);
    EXPECT_EQ(MenuHelpText(SC_MOVE), nullptr);
    EXPECT_STREQ(MenuHelpText(71), "Sends a standard four generation pedigree to your printer");
}

}  // namespace
}  // namespace kinlook_test

namespace kinlook_test {
namespace {

// The box after each move of the highlight in one use of the menu, as the window system reports it:
// an item, the separator under it, nothing (the popup's title), and the items greyed until the
// first Open, which show their help too.
TEST_F(MenuHelpTest, TheBoxFollowsEachMoveOfTheHighlight) {
    const HMENU bar = GetMenu(hwnd_);
    const HMENU project = platform::MenuItemAt(bar, 0)->popup;
    const HMENU goTo = platform::MenuItemAt(bar, 1)->popup;
    ASSERT_NE(platform::MenuItemAt(goTo, 0)->flags & MF_GRAYED, 0u);
    struct Move {
        HMENU menu;
        int position;
        const char* shown;
    };
    const Move moves[] = {
        {bar, 0, ""},                      // Project opens, nothing in it highlighted
        {project, 0, kHelpTexts[0].text},  // Open...
        {project, 1, ""},                  // the separator
        {project, 2, kHelpTexts[1].text},  // About...
        {bar, 0, ""},                      // the pointer left the popup
        {bar, 1, ""},                      // GoTo opens
        {goTo, 0, kHelpTexts[3].text},     // Primary, greyed
        {goTo, 1, ""},                     // the separator
        {goTo, 2, kHelpTexts[4].text},     // RIN, greyed
    };
    for (const Move& move : moves) {
        FreshLog();
        platform::ReportMenuHighlight(hwnd_, move.menu, move.position);
        EXPECT_EQ(StatusLine(), Expected(move.shown)) << move.position << " " << move.shown;
    }
    FreshLog();
    platform::ReportMenuClosed(hwnd_);
    EXPECT_EQ(StatusLine(), Expected(kBanner));
}

}  // namespace
}  // namespace kinlook_test
