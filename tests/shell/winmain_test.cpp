// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: its message loop runs until the window is destroyed and returns 0.
#include <gtest/gtest.h>

#include "platform/user/user.h"
#include "platform/user/window_table.h"
#include "shell/kinlook.h"
#include "state/view_state.h"
#include "tests/support/main_window_harness.h"

namespace kinlook_test {
namespace {

// Runs the program entry on headless windows and checks how it ends. Once its window exists,
// WINMAIN returns only when the loop is over, so a test queues a step with WithMainWindow
// beforehand, and that step has to close the window. The other tests are about the window class,
// which the first instance registers and a later one relies on.
LRESULT OtherProc(HWND hwnd, UINT messg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, messg, wParam, lParam);
}

class WinMainTest : public MainWindowTest {
protected:
    // Once WINMAIN has made its window, runs `step` with it.
    template <typename Step>
    void WithMainWindow(Step step) {
        // The step is captured by value because it runs inside WINMAIN, after this function has
        // returned.
        Windows().then([this, step] {
            const auto windows = platform::WindowsInCreationOrder();
            ASSERT_FALSE(windows.empty());
            // Kept for the check after WINMAIN, when the window should be gone.
            seen_ = windows.front();
            step(seen_);
        });
    }
    HWND seen_ = 0;
};

TEST_F(WinMainTest, ExitEndsTheLoopWithZero) {
    WithMainWindow([this](HWND hwnd) { Windows().chooseMenuItem(hwnd, 19); });
    EXPECT_EQ(WINMAIN(1, 0, "", SW_SHOWNORMAL), 0);
    EXPECT_FALSE(IsWindow(seen_));
}

TEST_F(WinMainTest, ClosingTheFrameEndsTheLoopWithZero) {
    WithMainWindow([this](HWND hwnd) { Windows().closeFromFrame(hwnd); });
    EXPECT_EQ(WINMAIN(1, 0, "", SW_SHOWNORMAL), 0);
    EXPECT_FALSE(IsWindow(seen_));
}

TEST_F(WinMainTest, TheWindowIsShownAndPaintedBeforeTheFirstMessage) {
    WithMainWindow([this](HWND hwnd) {
        EXPECT_TRUE(Windows().frame(hwnd)->visible);
        EXPECT_GT(Windows().frame(hwnd)->presents, 0);
        EXPECT_EQ(Windows().frame(hwnd)->frameSpec.title, "Kinlook For Windows");
        EXPECT_FALSE(Windows().frame(hwnd)->frameSpec.iconSvg.empty());
        Windows().closeFromFrame(hwnd);
    });
    EXPECT_EQ(WINMAIN(1, 0, "", SW_SHOWNORMAL), 0);
}

TEST_F(WinMainTest, AClassThatCannotBeRegisteredEndsTheProgramAtOnce) {
    // The class name is taken before WINMAIN can register its own, so it returns without making a
    // window.
    WNDCLASS taken{};
    taken.lpfnWndProc = OtherProc;
    taken.lpszClassName = szProgName;
    ASSERT_TRUE(RegisterClass(&taken));
    EXPECT_EQ(WINMAIN(1, 0, "", SW_SHOWNORMAL), 0);
    EXPECT_TRUE(platform::WindowsInCreationOrder().empty());
}

TEST_F(WinMainTest, ALaterInstanceUsesTheClassOfTheFirst) {
    const HWND first = CreateMainWindow(1, 0);
    ASSERT_NE(first, 0);
    // A nonzero second argument marks a later instance, which uses the class registered by the
    // call above.
    const HWND second = CreateMainWindow(2, 1);
    ASSERT_NE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_NE(GetMenu(second), GetMenu(first));
}

TEST(WinMainAloneTest, ALaterInstanceWithoutTheClassCreatesNoWindow) {
    const auto session = platform::headless::Install();
    EXPECT_EQ(WINMAIN(2, 1, "", SW_SHOWNORMAL), 0);
}

}  // namespace
}  // namespace kinlook_test
