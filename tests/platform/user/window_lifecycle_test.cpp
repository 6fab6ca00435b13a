// SPDX-License-Identifier: GPL-3.0-or-later
// Classes, creation with WM_CREATE, default geometry, destruction and the handle tables.
#include <cstring>
#include <ostream>

#include "platform/user/window_input.h"
#include "platform/user/window_system.h"
#include "tests/platform/user/window_fixture.h"

namespace {

// For classes whose messages the tests do not look at; it writes nothing to the message log.
LRESULT PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(WindowTest, RegisterClassRefusesNullNumericAndTakenNames) {
    // One field is wrong at a time, and the others stay valid, so each refusal has a single cause.
    WNDCLASS wc{};
    wc.lpfnWndProc = &PlainProc;
    EXPECT_EQ(RegisterClass(nullptr), 0);
    wc.lpszClassName = nullptr;
    EXPECT_EQ(RegisterClass(&wc), 0);
    // A number in the place of a pointer: it has to be recognised before anything reads it as a
    // string.
    wc.lpszClassName = MAKEINTRESOURCE(5);
    EXPECT_EQ(RegisterClass(&wc), 0);
    wc.lpszClassName = "TESTCLASS";  // taken, whatever the case
    EXPECT_EQ(RegisterClass(&wc), 0);
    wc.lpszClassName = "Other";
    wc.lpfnWndProc = nullptr;
    EXPECT_EQ(RegisterClass(&wc), 0);
    // The same name as in the refused call before. Success shows that a refusal does not take the
    // name.
    wc.lpfnWndProc = &PlainProc;
    EXPECT_NE(RegisterClass(&wc), 0);
}

TEST_F(WindowTest, UnregisterClassWaitsUntilNoWindowOfItLives) {
    const HWND hwnd = MakeWindow();
    // Class names match without regard to case here too. The live window alone blocks the call, as
    // the same call succeeds once it is destroyed.
    EXPECT_EQ(UnregisterClass("testclass", 1), 0);
    DestroyWindow(hwnd);
    EXPECT_NE(UnregisterClass("testclass", 1), 0);
    // The class is gone, so creation by its name fails with a zero handle.
    EXPECT_EQ(MakeWindow(), 0);
}

TEST_F(WindowTest, CreateWindowSendsWmCreateWithItsCreateStruct) {
    // Its address is the creation parameter, and the test compares that address and not the value
    // 7.
    static int creationData = 7;
    CREATESTRUCT seen{};
    LPARAM createParam = 0;
    // The handler copies the struct, since the parameter leads to it just while WM_CREATE runs,
    // and keeps the raw parameter to try it again later. It refers to this test's locals, so it
    // must not be called after the body ends; TearDown resets the log for that reason.
    SetMessageHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_CREATE) {
            createParam = lParam;
            seen = *CreateStructFromParam(lParam);
            EXPECT_NE(GetMenu(hwnd), 0);  // the class's menu is already there
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    });
    // The instance 9 differs from the 1 used elsewhere, so finding it in the struct shows that it
    // came from this call.
    const HWND hwnd = CreateWindow(kClassName, "Title", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0, 0,
                                   9, &creationData);
    ASSERT_NE(hwnd, 0);
    ExpectSequence({{.message = WM_CREATE, .hwnd = hwnd}});
    EXPECT_EQ(seen.lpCreateParams, &creationData);
    EXPECT_EQ(seen.hInstance, 9);
    EXPECT_EQ(seen.style, static_cast<LONG>(WS_OVERLAPPEDWINDOW));
    EXPECT_STREQ(seen.lpszName, "Title");
    EXPECT_EQ(seen.hMenu, GetMenu(hwnd));
    // Outside its WM_CREATE the parameter names nothing.
    EXPECT_EQ(CreateStructFromParam(createParam), nullptr);
    EXPECT_EQ(CreateStructFromParam(0), nullptr);
    // The result counts the characters without the closing null: 5 for "Title", though the buffer
    // has 16.
    char title[16];
    EXPECT_EQ(GetWindowText(hwnd, title, sizeof title), 5);
    EXPECT_STREQ(title, "Title");
    EXPECT_EQ(windows().frame(hwnd)->title, "Title");
}

TEST_F(WindowTest, CreationFailsForUnknownClassBadParentOrRefusedCreate) {
    // The counts are compared at the end, so none of the four failures may leave a window, menu or
    // message behind.
    const platform::WindowSystemCounts before = platform::CurrentWindowSystemCounts();
    EXPECT_EQ(CreateWindow("NoSuchClass", "", 0, 0, 0, 10, 10, 0, 0, 1, nullptr), 0);
    EXPECT_EQ(CreateWindow(kClassName, "", WS_CHILD, 0, 0, 10, 10, 0, 0, 1, nullptr), 0);  // a child needs a parent
    // Here the parent is a handle that names no window, which fails even without WS_CHILD.
    EXPECT_EQ(CreateWindow(kClassName, "", 0, 0, 0, 10, 10, 0x7777, 0, 1, nullptr), 0);
    // An answer of -1 to WM_CREATE refuses the window. By then it exists, so it is taken down
    // again with a WM_DESTROY and the caller gets 0.
    SetMessageHandler([](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        return message == WM_CREATE ? -1 : DefWindowProc(hwnd, message, wParam, lParam);
    });
    EXPECT_EQ(MakeWindow(), 0);
    ExpectSequence({{WM_CREATE}, {WM_DESTROY}});  // the refusal is the first window's only one to get
    EXPECT_EQ(platform::CurrentWindowSystemCounts(), before);
}

TEST_F(WindowTest, CreationNeedsBothBackEnds) {
    // Takes away the window back end alone. Creation must then fail without leaving a half-made
    // window in the tables.
    platform::SetWindowBackend(nullptr);
    EXPECT_EQ(MakeWindow(), 0);
    EXPECT_EQ(platform::CurrentWindowSystemCounts().windows, 0u);
}

// A screen size and the client size expected from it.
struct DefaultSizeCase {
    int screenWidth;
    int screenHeight;
    int width;
    int height;
};

class DefaultSizeTest : public WindowTest, public ::testing::WithParamInterface<DefaultSizeCase> {};

// Two thirds are taken first, then raised to the minimum, then cut to the screen. 1920 x 1080
// gives 1280 x 720. 800 x 600 would give 533 x 400 and is raised to 640 x 480. 600 x 400 is raised
// in the same way and then cut back to 600 x 400, so the screen limit has the last word.
TEST_P(DefaultSizeTest, UseDefaultGivesTwoThirdsOfTheScreenWithinLimits) {
    const DefaultSizeCase& c = GetParam();
    // Must be set before CreateWindow, which works out the default size from it.
    windows().screenArea = platform::ScreenArea{0, 0, c.screenWidth, c.screenHeight, 1.0};
    const HWND hwnd =
        CreateWindow(kClassName, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0, 0, 1, nullptr);
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_EQ(client.right, c.width);
    EXPECT_EQ(client.bottom, c.height);
    // The frame is centred: on 1920 x 1080 it starts at (1920 - 1280) / 2 = 320 and (1080 - 720) /
    // 2 = 180.
    const platform::FrameSpec& frameSpec = windows().frame(hwnd)->frameSpec;
    EXPECT_EQ(frameSpec.x, (c.screenWidth - c.width) / 2);
    EXPECT_EQ(frameSpec.y, (c.screenHeight - c.height) / 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, DefaultSizeTest,
                         ::testing::Values(DefaultSizeCase{1920, 1080, 1280, 720},
                                           DefaultSizeCase{800, 600, 640, 480},  // at least 640 x 480
                                           DefaultSizeCase{600, 400, 600, 400}   // but never beyond the screen
                                           ));

TEST_F(WindowTest, DestroyWindowSendsWmDestroyTakesChildrenAndFreesEverything) {
    const platform::WindowSystemCounts before = platform::CurrentWindowSystemCounts();
    const HWND parent = MakeShownWindow();
    const HWND child = CreateWindow(kClassName, "", WS_CHILD, 0, 0, 10, 10, parent, 5, 1, nullptr);
    // A WS_POPUP window with a parent handle is owned and not a child, yet GetParent gives its
    // owner in the same way.
    const HWND owned =
        CreateWindow(kClassName, "", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 100, 50, parent, 0, 1, nullptr);
    ASSERT_NE(child, 0);
    ASSERT_NE(owned, 0);
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetParent(owned), parent);
    EXPECT_EQ(platform::CurrentWindowSystemCounts().windows, before.windows + 3);
    // Left in the queue on purpose: destroying the window has to drop it, or the counts at the end
    // would differ.
    PostMessage(parent, WM_USER, 0, 0);

    EXPECT_NE(DestroyWindow(parent), 0);

    // The owned window goes first, then the parent's WM_DESTROY, then its child's.
    ExpectSequence({{.message = WM_DESTROY, .hwnd = owned},
                    {.message = WM_DESTROY, .hwnd = parent},
                    {.message = WM_DESTROY, .hwnd = child}});
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(windows().frame(parent), nullptr);
    EXPECT_EQ(platform::CurrentWindowSystemCounts(), before);  // windows, menus and queued messages
    // The handle is stale by now, so a second destruction reports failure.
    EXPECT_EQ(DestroyWindow(parent), 0);
}

TEST_F(WindowTest, StaleHandlesDoNothingAndGiveZero) {
    const HWND hwnd = MakeWindow();
    DestroyWindow(hwnd);
    // The buffer and the rectangle start with other contents, so the checks show that the failing
    // calls clear them and do not just leave them alone.
    char text[8] = "x";
    RECT rect{1, 2, 3, 4};
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 0);
    EXPECT_EQ(PostMessage(hwnd, WM_USER, 0, 0), FALSE);
    EXPECT_EQ(ShowWindow(hwnd, SW_SHOW), FALSE);
    EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    GetClientRect(hwnd, &rect);
    EXPECT_EQ(rect.right, 0);
    EXPECT_EQ(GetDC(hwnd), 0);
    EXPECT_EQ(GetMenu(hwnd), 0);
    EXPECT_EQ(GetSystemMenu(hwnd, FALSE), 0);
    EXPECT_EQ(EnableWindow(hwnd, FALSE), FALSE);
    EXPECT_EQ(GetParent(hwnd), 0);
    // Left unset, so the zero hdc below must have been written by BeginPaint, even though it
    // failed.
    PAINTSTRUCT paint;
    EXPECT_EQ(BeginPaint(hwnd, &paint), 0);
    EXPECT_EQ(paint.hdc, 0);
}

TEST_F(WindowTest, WindowTextGoesThroughTheProcedureAndIsCutToTheBuffer) {
    const HWND hwnd = MakeWindow();
    SetWindowText(hwnd, "Kinlook - [/home/user/db]");
    ExpectSequence({{.message = WM_SETTEXT, .hwnd = hwnd}});
    EXPECT_EQ(windows().frame(hwnd)->title, "Kinlook - [/home/user/db]");
    // Room for 7 characters and the closing null, so the title is cut after "Kinlook".
    // WM_GETTEXTLENGTH still gives the full 25.
    char small[8];
    EXPECT_EQ(GetWindowText(hwnd, small, sizeof small), 7);
    EXPECT_STREQ(small, "Kinlook");
    EXPECT_EQ(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0), 25);
}

TEST_F(WindowTest, LoadIconFindsProgramIconsAndTheStockIcon) {
    // Static storage, because RegisterResources gets the table's address and TearDown withdraws it
    // after the body's locals are gone.
    static constexpr std::array<uint8_t, 4> kSvg = {'<', 's', 'v', 'g'};
    static constexpr std::array<ICON_RESOURCE, 1> kIcons = {{{"AppIcon", kSvg}}};
    static const RESOURCE_TABLE kTable{kTestMenus, {}, kIcons};
    RegisterResources(&kTable);
    // Instance 1 looks among the program's resources, without regard to case, and gives the same
    // handle again. Instance 0 asks for the stock icon, which must be a different one.
    const HICON icon = LoadIcon(1, "appicon");
    EXPECT_NE(icon, 0);
    EXPECT_EQ(LoadIcon(1, "APPICON"), icon);
    EXPECT_EQ(LoadIcon(1, "missing"), 0);
    EXPECT_NE(LoadIcon(0, MAKEINTRESOURCE(IDI_APPLICATION)), 0);
    EXPECT_NE(LoadIcon(0, MAKEINTRESOURCE(IDI_APPLICATION)), icon);

    WNDCLASS wc{};
    wc.lpfnWndProc = &PlainProc;
    wc.hIcon = icon;
    wc.lpszClassName = "WithIcon";
    ASSERT_NE(RegisterClass(&wc), 0);
    const HWND hwnd = CreateWindow("WithIcon", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, 1, nullptr);
    // The icon set on the class reaches the native frame as the SVG bytes of the resource, here
    // the four characters "<svg".
    const auto svg = windows().frame(hwnd)->frameSpec.iconSvg;
    EXPECT_EQ(std::string(svg.begin(), svg.end()), "<svg");
}

}  // namespace

namespace {

struct PointCase {
    int16_t x;
    int16_t y;
    bool inside;
};

// GoogleTest finds this by its name and prints a failing point with it; otherwise it would show
// the raw bytes.
void PrintTo(const PointCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

// Needs no window system, so it does not build on WindowTest.
class PtInRectTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(PtInRectTest, LeftAndTopAreInsideRightAndBottomOutside) {
    // The rectangle holds x from 6 to 160 and y from 178 to 194, so it is 161 - 6 = 155 wide and
    // 195 - 178 = 17 high.
    const RECT rect{6, 178, 161, 195};
    EXPECT_EQ(PtInRect(&rect, POINT{GetParam().x, GetParam().y}) != FALSE, GetParam().inside);
}

// The first two points are the extreme corners inside. The other four each lie beyond one edge
// while the other coordinate stays within, so a failure names the edge.
INSTANTIATE_TEST_SUITE_P(Edges, PtInRectTest,
                         ::testing::Values(PointCase{6, 178, true}, PointCase{160, 194, true},
                                           PointCase{161, 180, false}, PointCase{10, 195, false},
                                           PointCase{5, 180, false}, PointCase{10, 177, false}));

}  // namespace

namespace {

// Another client destroyed the native frame: the window goes as DestroyWindow takes it, also while
// it is disabled under a dialog, and a second report of the same frame does nothing.
TEST_F(WindowTest, AFrameDestroyedFromOutsideGoesAsDestroyWindowTakesIt) {
    const HWND hwnd = MakeWindow();
    ASSERT_NE(hwnd, 0);
    // Puts the window in the state it has under a modal dialog.
    EnableWindow(hwnd, FALSE);
    platform::ReportFrameDestroyed(hwnd);
    ExpectSequence({{.message = WM_DESTROY, .hwnd = hwnd}});
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(windows().frame(hwnd), nullptr);
    // The handle is already stale here, so the report must find no window and send nothing.
    platform::ReportFrameDestroyed(hwnd);
    ExpectNone({WM_DESTROY});
}

}  // namespace
