// SPDX-License-Identifier: GPL-3.0-or-later
// Menus from resources, their check and grey states, and the WM_MENUSELECT and WM_COMMAND they cause.
#include "platform/user/menu_model.h"
#include "platform/user/window_system.h"
#include "tests/platform/user/window_fixture.h"

namespace {

TEST_F(WindowTest, TheClassMenuIsLoadedFromTheResourceWithItsStates) {
    const HWND hwnd = MakeWindow();
    const platform::Menu* bar = platform::LookUpMenu(GetMenu(hwnd));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->items.size(), 2u);
    EXPECT_EQ(bar->items[0].text, "&File");
    // The flags are compared as a whole, so any further state bit on the File entry would fail the
    // test too.
    EXPECT_EQ(bar->items[0].flags, MF_POPUP);
    const platform::Menu* file = platform::LookUpMenu(bar->items[0].popup);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->items.size(), 3u);
    EXPECT_EQ(file->items[1].flags, MF_SEPARATOR);
    EXPECT_EQ(file->items[2].id, 19);
    const platform::Menu* view = platform::LookUpMenu(bar->items[1].popup);
    ASSERT_EQ(view->items.size(), 3u);
    EXPECT_EQ(view->items[0].flags, MF_CHECKED);
    EXPECT_EQ(view->items[1].flags, MF_GRAYED);
}

// Both calls return the state from before the call, so repeating a call shows whether the first
// one took effect: item 101 answers MF_CHECKED, then MF_UNCHECKED.
TEST_F(WindowTest, CheckAndEnableReturnThePreviousStateOrMinusOne) {
    const HWND hwnd = MakeShownWindow();
    const HMENU menu = GetMenu(hwnd);
    EXPECT_EQ(CheckMenuItem(menu, 101, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 101, MF_UNCHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 103, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 103, MF_CHECKED), MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(menu, 102, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(menu, 10, MF_GRAYED), MF_ENABLED);
    // An id that no item has, like a null menu handle below, gives -1 and must leave the change
    // count alone.
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_CHECKED), -1);
    EXPECT_EQ(EnableMenuItem(menu, 999, MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(0, 101, MF_CHECKED), -1);
    EXPECT_EQ(EnableMenuItem(menu, 1, MF_GRAYED | MF_BYPOSITION), MF_ENABLED);  // the View popup
    // The five are unchecking 101, checking 103, enabling 102, greying 10 and greying the View
    // popup. The two repeated checks and the three failed calls add nothing.
    EXPECT_EQ(windows().frame(hwnd)->menuChanges, 5);  // one for each change, none for a repeat
}

TEST_F(WindowTest, HighlightingSendsMenuSelectForItemsPopupsSeparatorsAndTheSystemMenu) {
    const HWND hwnd = MakeShownWindow();
    const HMENU bar = GetMenu(hwnd);
    const HMENU file = platform::LookUpMenu(bar)->items[0].popup;
    const HMENU view = platform::LookUpMenu(bar)->items[1].popup;
    // FALSE asks for the window's own system menu, whose handle is expected in the last
    // highlight's lParam.
    const HMENU system = GetSystemMenu(hwnd, FALSE);
    // These calls only queue scripted steps. Nothing reaches the window until messages are read.
    windows().highlightPopup(hwnd, "File");
    windows().highlightMenuItem(hwnd, 10);
    windows().highlightMenuPosition(hwnd, file, 1);
    windows().highlightMenuItem(hwnd, 101);
    windows().highlightSystemMenuItem(hwnd, SC_SIZE);
    windows().closeMenu(hwnd);
    MSG msg;
    // Each peek plays one step, so six are needed for the five highlights and the closing. The
    // WM_MENUSELECT messages are sent straight to the window, so PM_NOREMOVE does not hold them
    // back.
    for (int step = 0; step < 6; ++step) PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE);

    // The lParam: the item's flags in the low word, the menu that holds it in the high word.
    ExpectSequence({
        {WM_MENUSELECT, file, MAKELPARAM(MF_POPUP | MF_HILITE, bar)},  // a popup title carries the popup's handle
        {WM_MENUSELECT, 10, MAKELPARAM(MF_HILITE, file)},
        {WM_MENUSELECT, 0, MAKELPARAM(MF_SEPARATOR | MF_HILITE, file)},
        {WM_MENUSELECT, 101, MAKELPARAM(MF_CHECKED | MF_HILITE, view)},
        {WM_MENUSELECT, SC_SIZE, MAKELPARAM(MF_SYSMENU | MF_HILITE, system)},
        {WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)},  // the menu closed
    });
}

TEST_F(WindowTest, ChoosingAnItemClosesTheMenuFirstThenPostsTheCommand) {
    const HWND hwnd = MakeShownWindow();
    windows().chooseMenuItem(hwnd, 103);
    MSG msg;
    // This single peek plays the choice and also returns its command, ahead of the paint that the
    // newly shown window still needs.
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_COMMAND);
    EXPECT_EQ(msg.wParam, 103);
    EXPECT_EQ(msg.lParam, 0);
    ExpectSequence({{WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)}});  // sent while the command waited in the queue
}

TEST_F(WindowTest, GreyItemsAndSystemItemsGiveNoCommand) {
    const HWND hwnd = MakeShownWindow();
    windows().chooseMenuItem(hwnd, 102);  // grey in the resource
    windows().chooseSystemMenuItem(hwnd, SC_MAXIMIZE);
    MSG msg;
    // The first peek plays the choice of the grey item, the second that of the system item. The
    // filter spans just WM_COMMAND and WM_SYSCOMMAND, which are neighbouring values, and so keeps
    // the shown window's pending WM_PAINT out.
    PeekMessage(&msg, 0, WM_COMMAND, WM_SYSCOMMAND, PM_REMOVE);
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_COMMAND, WM_SYSCOMMAND, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_SYSCOMMAND);
    EXPECT_EQ(msg.wParam, SC_MAXIMIZE);
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_COMMAND, WM_SYSCOMMAND, PM_REMOVE));
}

TEST_F(WindowTest, TheSystemMenuFollowsTheFrameStyle) {
    const HWND main = MakeWindow();
    std::vector<UINT> ids;
    for (const platform::MenuItem& item : platform::LookUpMenu(GetSystemMenu(main, FALSE))->items)
        ids.push_back(item.id);
    // The zeros are separators, which carry no command id.
    EXPECT_EQ(ids,
              (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE, 0, SC_TASKLIST}));
    // The return value is the earlier state: Restore starts out grey in a window that is neither
    // minimized nor maximized.
    EXPECT_EQ(EnableMenuItem(GetSystemMenu(main, FALSE), SC_RESTORE, MF_ENABLED), MF_GRAYED);

    // With a caption and a system menu but no sizing border or minimize and maximize boxes, only
    // Move and Close remain. The last window below lacks WS_SYSMENU and therefore has no system
    // menu at all.
    const HWND dialog =
        CreateWindow(kClassName, "", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 100, 50, main, 0, 1, nullptr);
    ids.clear();
    for (const platform::MenuItem& item : platform::LookUpMenu(GetSystemMenu(dialog, FALSE))->items)
        ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<UINT>{SC_MOVE, 0, SC_CLOSE}));
    EXPECT_EQ(GetSystemMenu(CreateWindow(kClassName, "", WS_POPUP, 0, 0, 10, 10, 0, 0, 1, nullptr), FALSE), 0);
}

TEST_F(WindowTest, RevertingTheSystemMenuBringsBackItsStandardStates) {
    const HWND hwnd = MakeWindow();
    EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_GRAYED);
    // TRUE resets the menu and returns 0 instead of a handle, so the next line has to fetch the
    // menu again with FALSE.
    EXPECT_EQ(GetSystemMenu(hwnd, TRUE), 0);
    // MF_ENABLED as the previous state proves that the grey mark on Close is gone, and the frame
    // must offer closing again as well.
    EXPECT_EQ(EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_ENABLED), MF_ENABLED);
    EXPECT_TRUE(windows().frame(hwnd)->closeOffered);
}

TEST_F(WindowTest, MenusGoWithTheirWindow) {
    const platform::WindowSystemCounts before = platform::CurrentWindowSystemCounts();
    const HWND hwnd = MakeWindow();
    EXPECT_EQ(platform::CurrentWindowSystemCounts().menus, before.menus + 4);  // bar, two popups, system menu
    // The handle is kept from before the destruction to show that a stale one is refused with -1
    // and does not reach another menu.
    const HMENU bar = GetMenu(hwnd);
    DestroyWindow(hwnd);
    // Compares all the counts, not just the menus, so anything else the window left behind would
    // show up too.
    EXPECT_EQ(platform::CurrentWindowSystemCounts(), before);
    EXPECT_EQ(CheckMenuItem(bar, 101, MF_CHECKED), -1);
}

// A menu text with the label and the mnemonic expected from it. '\0' means the text marks none.
struct MnemonicCase {
    const char* text;
    const char* label;
    char mnemonic;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MnemonicCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const MnemonicCase& c, std::ostream* os) { *os << c.text; }

class MenuTextTest : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(MenuTextTest, AmpersandMarksTheMnemonic) {
    EXPECT_EQ(platform::MenuLabel(GetParam().text), GetParam().label);
    EXPECT_EQ(platform::MenuMnemonic(GetParam().text), GetParam().mnemonic);
}

// A doubled ampersand is one literal "&" and marks nothing, so "Save && &Quit" reads "Save & Quit"
// with the mnemonic Q. A lone ampersand at the end is dropped.
INSTANTIATE_TEST_SUITE_P(Texts, MenuTextTest,
                         ::testing::Values(MnemonicCase{"&Open...", "Open...", 'O'},
                                           MnemonicCase{"Mi&nimize", "Minimize", 'n'},
                                           MnemonicCase{"Save && &Quit", "Save & Quit", 'Q'},
                                           MnemonicCase{"Plain", "Plain", '\0'},
                                           MnemonicCase{"Trailing&", "Trailing", '\0'}));

}  // namespace
