// SPDX-License-Identifier: GPL-3.0-or-later
// The message loop: sent and posted messages, the made-up WM_PAINT, quitting, closing, disabled windows.
#include "platform/user/window_system.h"
#include "tests/platform/user/window_fixture.h"

namespace {

// Paints by validating, as every real paint does.
LRESULT ValidatingPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window that is not validated stays invalid, and reading would return its WM_PAINT again
    // and again, so a loop would never run dry.
    if (message == WM_PAINT) {
        ValidateRect(hwnd, nullptr);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(WindowTest, SendMessageRunsTheReceiverBeforeItReturns) {
    const HWND hwnd = MakeWindow();
    bool ran = false;
    SetMessageHandler([&](HWND h, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_USER) {
            ran = true;
            return static_cast<LRESULT>(wParam) + lParam;
        }
        return DefWindowProc(h, message, wParam, lParam);
    });
    // The handler's own result, 40 + 2, comes back through SendMessage, and the queue count below
    // stays at zero because a sent message bypasses the queue.
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 40, 2), 42);
    EXPECT_TRUE(ran);
    EXPECT_EQ(platform::CurrentWindowSystemCounts().queued, 0u);
}

TEST_F(WindowTest, PostedMessagesComeInOrderAndBeforeAnyPaint) {
    const HWND hwnd = MakeShownWindow();  // invalid from its creation
    PostMessage(hwnd, WM_USER, 1, 0);
    PostMessage(hwnd, WM_USER, 2, 0);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_EQ(msg.wParam, 1);
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.wParam, 2);
    // The window was invalid before either message was posted, yet its paint is made up only now
    // that the queue is empty.
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_PAINT);
    EXPECT_EQ(msg.hwnd, hwnd);
    // The window procedure runs only through DispatchMessage, which this test does not call.
    ExpectNone({WM_USER});  // GetMessage only hands messages out
}

TEST_F(WindowTest, WmPaintOnlyWhileAVisibleWindowHasAnInvalidArea) {
    SetMessageHandler(&ValidatingPaint);
    const HWND hwnd = MakeWindow();
    MSG msg;
    // PM_REMOVE would return a paint if there were one, so false means that none is made up for a
    // hidden window.
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));  // invalid, but hidden
    ShowWindow(hwnd, SW_SHOW);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    // Not removed by reading: it stays until the window is painted.
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    // Dispatching runs ValidatingPaint, which clears the invalid area. That is why the next peek
    // finds nothing.
    DispatchMessage(&msg);
    ExpectSequence({{.message = WM_PAINT, .hwnd = hwnd}});
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    // A 10 by 10 part is enough to make the whole cycle start again.
    const RECT part{10, 10, 20, 20};
    InvalidateRect(hwnd, &part, FALSE);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
}

TEST_F(WindowTest, PeekMessageNoRemoveLeavesTheMessageQueued) {
    const HWND hwnd = MakeWindow();
    PostMessage(hwnd, WM_USER, 3, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 3);
    // The same message is read a second time and now removed, so the third peek has to come back
    // empty.
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3);
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(WindowTest, FiltersSelectWindowAndMessageRange) {
    const HWND first = MakeWindow();
    const HWND second = MakeWindow();
    PostMessage(first, WM_USER, 1, 0);
    PostMessage(second, WM_USER + 5, 2, 0);
    MSG msg;
    // The window filter passes over the older message for the first window and leaves it in the
    // queue.
    ASSERT_TRUE(PeekMessage(&msg, second, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2);
    // Only WM_USER is left, just below this range, so nothing matches. Equal bounds, as in the
    // next call, select that single message.
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_USER + 1, WM_USER + 9, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, first);
}

TEST_F(WindowTest, PostQuitMessageEndsGetMessageWithTheExitCodeOncePostedOnesAreRead) {
    const HWND hwnd = MakeWindow();
    // The quit is requested before the message is posted but must still come after it, since a
    // quit waits until the posted messages are read.
    PostQuitMessage(3);
    PostMessage(hwnd, WM_USER, 0, 0);
    MSG msg;
    EXPECT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    // GetMessage returns false for WM_QUIT but still fills in msg, which is how the exit code 3
    // gets to the caller.
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
    // The quit is read once.
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(WindowTest, GetMessageWithNothingLeftToWaitForThrowsInsteadOfHanging) {
    // The window is never shown, so it has no paint to offer. With no posted message and no
    // scripted step either, GetMessage could only block forever.
    MakeWindow();
    MSG msg;
    EXPECT_THROW(GetMessage(&msg, 0, 0, 0), platform::headless::ScriptExhausted);
}

TEST_F(WindowTest, ScriptedStepsArriveOnePerWait) {
    SetMessageHandler(&ValidatingPaint);
    const HWND hwnd = MakeShownWindow();
    // Gets the first paint done now. Otherwise the window would stay invalid and a pending
    // WM_PAINT could satisfy GetMessage without a wait for the script.
    UpdateWindow(hwnd);
    windows().click(hwnd, 1, 1);
    windows().then([] { PostQuitMessage(0); });
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
    // The first wait used up the click alone. The step that posts the quit is left for the second
    // wait, which makes the two waits counted at the end.
    EXPECT_EQ(windows().pendingSteps(), 1u);
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(windows().inputWaits(), 2);
}

TEST_F(WindowTest, ClickArrivesWithClientCoordinates) {
    const HWND hwnd = MakeShownWindow();
    windows().click(hwnd, 321, 153);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
    EXPECT_EQ(msg.hwnd, hwnd);
    // The position is packed with x in the low word and y in the high word: 153 * 65536 + 321 =
    // 10027329.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(msg.lParam)), 321);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(msg.lParam)), 153);
}

// The classic loop until the window is closed from its frame: WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY.
TEST_F(WindowTest, ClosingFromTheFrameDestroysTheWindowThroughDefWindowProc) {
    // WM_DESTROY has to post the quit, or the loop below would not end normally. The rest goes to
    // ValidatingPaint, which settles the first paint and leaves closing to DefWindowProc.
    SetMessageHandler([](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DESTROY) PostQuitMessage(0);
        return ValidatingPaint(hwnd, message, wParam, lParam);
    });
    const HWND hwnd = MakeShownWindow();
    windows().closeFromFrame(hwnd);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    EXPECT_EQ(msg.wParam, 0);
    // Choosing Close in the frame arrives as WM_SYSCOMMAND. DefWindowProc turns that into
    // WM_CLOSE, and WM_CLOSE into the destruction of the window.
    ExpectSequence(
        {{WM_SYSCOMMAND, SC_CLOSE}, {.message = WM_CLOSE, .hwnd = hwnd}, {.message = WM_DESTROY, .hwnd = hwnd}});
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WindowTest, SendingWmCloseDestroysTheWindow) {
    const HWND hwnd = MakeWindow();
    // No loop runs here: the window is already destroyed when SendMessage returns.
    SendMessage(hwnd, WM_CLOSE, 0, 0);
    ExpectSequence({{WM_CLOSE}, {.message = WM_DESTROY, .hwnd = hwnd}});
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WindowTest, AGreyCloseItemMakesTheFrameOfferNoClose) {
    const HWND hwnd = MakeShownWindow();
    EXPECT_TRUE(windows().frame(hwnd)->closeOffered);
    EXPECT_EQ(EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_GRAYED), MF_ENABLED);
    EXPECT_FALSE(windows().frame(hwnd)->closeOffered);
    // The frame no longer offers closing, so this request must produce no WM_SYSCOMMAND. The
    // filter on the peek is needed because the window's pending WM_PAINT would otherwise be
    // returned.
    windows().closeFromFrame(hwnd);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
    EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(WindowTest, ADisabledWindowGetsNoInputAtAll) {
    const HWND hwnd = MakeShownWindow();
    EXPECT_EQ(EnableWindow(hwnd, FALSE), FALSE);  // it was enabled
    ExpectSequence({{WM_ENABLE, FALSE}});
    EXPECT_FALSE(windows().frame(hwnd)->enabled);
    windows().click(hwnd, 5, 5);
    windows().highlightMenuItem(hwnd, 10);
    windows().chooseMenuItem(hwnd, 10);
    windows().closeFromFrame(hwnd);
    MSG msg;
    // One peek for each of the four scripted inputs. Each input is played and dropped, and the
    // peek falls back to the same paint, which stays pending because nothing validates the window.
    for (int step = 0; step < 4; ++step) {
        EXPECT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.message, WM_PAINT);  // only the paint it still needs
    }
    ExpectNone({WM_MENUSELECT});
    EXPECT_TRUE(IsWindow(hwnd));

    EXPECT_NE(EnableWindow(hwnd, TRUE), FALSE);  // it was disabled
    // The window is already enabled, so this repeat returns FALSE and sends no second WM_ENABLE.
    EXPECT_EQ(EnableWindow(hwnd, TRUE), FALSE);
    ExpectSequence({{WM_ENABLE, TRUE}});  // once for each change
    // The same click that was dropped before now gets through, so enabling really restores input.
    windows().click(hwnd, 5, 5);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
}

}  // namespace

namespace {

TEST_F(WindowTest, SetCursorReachesTheBackEndAtOnce) {
    const HCURSOR wait = LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT));
    const HCURSOR arrow = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
    // No message is read between setting the cursor and checking the record, so the change cannot
    // have waited for the message loop.
    SetCursor(wait);
    ASSERT_FALSE(windows().cursorsShown().empty());
    EXPECT_EQ(windows().cursorsShown().back(), platform::CursorShape::Wait);
    // SetCursor returns the cursor it replaces, here the wait cursor, so that a caller can put it
    // back later.
    EXPECT_EQ(SetCursor(arrow), wait);
    EXPECT_EQ(windows().cursorsShown().back(), platform::CursorShape::Arrow);
}

}  // namespace
