// SPDX-License-Identifier: GPL-3.0-or-later
// Invalid areas, BeginPaint's erasing, window DCs and what a resize does.
#include "platform/gdi/counts.h"
#include "platform/gdi/drawing_record.h"
#include "platform/user/window_system.h"
#include "tests/platform/user/window_fixture.h"

namespace {

using platform::Fills;

// The fixture gives its class WHITE_BRUSH, so a fill in this colour comes from the class brush.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A paint that records what BeginPaint gave it.
struct PaintProbe {
    PAINTSTRUCT paint{};
    int paints = 0;
};

// ProbingPaint is a plain function without access to the fixture, so the two share this static
// object. It outlives a test, which is why SetUp must clear it.
PaintProbe& Probe() {
    static PaintProbe probe;
    return probe;
}

// Draws nothing itself, so fills in the surface log come from the erasing. WM_ERASEBKGND falls
// through to DefWindowProc, which fills with the class brush.
LRESULT ProbingPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    ++Probe().paints;
    BeginPaint(hwnd, &Probe().paint);
    EndPaint(hwnd, &Probe().paint);
    return 0;
}

class PaintTest : public WindowTest {
protected:
    // The base goes first because it resets the message log, which would drop a handler set
    // earlier.
    void SetUp() override {
        WindowTest::SetUp();
        Probe() = PaintProbe{};
        SetMessageHandler(&ProbingPaint);
    }
};

TEST_F(PaintTest, UpdateWindowPaintsAtOnceOnlyWhenSomethingIsInvalid) {
    const HWND hwnd = MakeShownWindow();
    // Showing the window left all of it invalid, so this paints without any InvalidateRect.
    UpdateWindow(hwnd);
    EXPECT_EQ(Probe().paints, 1);
    UpdateWindow(hwnd);  // BeginPaint validated it
    EXPECT_EQ(Probe().paints, 1);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    EXPECT_EQ(Probe().paints, 2);
}

TEST_F(PaintTest, BeginPaintErasesWithTheClassBrushOnlyWhenAsked) {
    const HWND hwnd = MakeShownWindow();
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    // Showing and InvalidateRect both marked the window, yet one paint and one fill serve them.
    auto fills = Fills(*session->surfaceLog(hwnd));
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colorref, kWhite);
    EXPECT_EQ(fills[0].rect.right, 640);
    EXPECT_EQ(fills[0].rect.bottom, 400);
    ExpectSequence({{WM_PAINT}, {WM_ERASEBKGND}});  // sent from BeginPaint
    EXPECT_EQ(Probe().paint.fErase, FALSE);         // erased already

    // FALSE asks for no erasing. The log still holds the first fill, so a size of 1 means that
    // nothing was added.
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    EXPECT_EQ(Fills(*session->surfaceLog(hwnd)).size(), 1u);
    ExpectSequence({{WM_PAINT}}, {WM_ERASEBKGND});
}

TEST_F(PaintTest, TheInvalidAreaIsTheBoundOfAllInvalidatedParts) {
    const HWND hwnd = MakeShownWindow();
    // Uses up the invalid area left by showing. Otherwise the bound below would be the whole 640 x
    // 400.
    UpdateWindow(hwnd);
    const RECT first{10, 20, 30, 40};
    const RECT second{100, 5, 120, 25};
    // The bound takes the outermost edges: left min(10, 100) = 10, top min(20, 5) = 5, right
    // max(30, 120) = 120, bottom max(40, 25) = 40. The first call's TRUE must survive the second
    // call's FALSE.
    InvalidateRect(hwnd, &first, TRUE);
    InvalidateRect(hwnd, &second, FALSE);
    UpdateWindow(hwnd);
    const RECT& area = Probe().paint.rcPaint;
    EXPECT_EQ(area.left, 10);
    EXPECT_EQ(area.top, 5);
    EXPECT_EQ(area.right, 120);
    EXPECT_EQ(area.bottom, 40);
    const auto fills = Fills(*session->surfaceLog(hwnd));
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back().rect.left, 10);  // erasing covers the invalid area
    EXPECT_EQ(fills.back().rect.right, 120);
}

TEST_F(PaintTest, ValidateRectTakesAwayWhatItCovers) {
    const HWND hwnd = MakeShownWindow();
    UpdateWindow(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
    // The strip has the full width, so what is left is again a rectangle, rows 100 to 400.
    const RECT top{0, 0, 640, 100};
    ValidateRect(hwnd, &top);
    UpdateWindow(hwnd);
    EXPECT_EQ(Probe().paint.rcPaint.top, 100);
    EXPECT_EQ(Probe().paint.rcPaint.bottom, 400);
    InvalidateRect(hwnd, nullptr, FALSE);
    ValidateRect(hwnd, nullptr);
    MSG msg;
    // With nothing invalid no WM_PAINT is made up, and the queue is empty.
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(PaintTest, EndPaintAndReleaseDcShowTheSurfaceAndGiveTheirDcsBack) {
    const HWND hwnd = MakeShownWindow();
    // Taken before the paint, so the last comparison covers BeginPaint's DC as well as GetDC's.
    const platform::GdiCounts before = platform::CurrentGdiCounts();
    UpdateWindow(hwnd);
    EXPECT_EQ(windows().frame(hwnd)->presents, 1);
    const HDC hdc = GetDC(hwnd);
    ASSERT_NE(hdc, 0);
    EXPECT_EQ(platform::CurrentGdiCounts().dcs, before.dcs + 1);
    EXPECT_EQ(ReleaseDC(hwnd, hdc), 1);
    EXPECT_EQ(windows().frame(hwnd)->presents, 2);
    EXPECT_EQ(windows().frame(hwnd)->presentedLog, session->surfaceLog(hwnd));
    EXPECT_EQ(ReleaseDC(hwnd, hdc), 0);  // released already
    EXPECT_EQ(platform::CurrentGdiCounts(), before);
}

TEST_F(PaintTest, ADestroyedWindowTakesItsOutstandingDcsWithIt) {
    const HWND hwnd = MakeShownWindow();
    const platform::GdiCounts before = platform::CurrentGdiCounts();
    const HDC hdc = GetDC(hwnd);
    ASSERT_NE(hdc, 0);
    DestroyWindow(hwnd);
    EXPECT_EQ(platform::CurrentGdiCounts(), before);
    EXPECT_EQ(ReleaseDC(hwnd, hdc), 0);
}

TEST_F(PaintTest, AResizeGivesANewSurfaceAndRepaintsAllWithErasing) {
    const HWND hwnd = MakeShownWindow();
    UpdateWindow(hwnd);
    const auto oldLog = session->surfaceLog(hwnd);
    windows().resize(hwnd, 800, 500);
    MSG msg;
    // The resize is taken in here. WM_PAINT is fetched but not yet dispatched, so WM_SIZE must
    // already have reached the procedure.
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    ExpectSequence({{.message = WM_SIZE, .lParam = MAKELPARAM(800, 500), .hwnd = hwnd}});
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 500);
    EXPECT_NE(session->surfaceLog(hwnd), oldLog);
    EXPECT_EQ(platform::WindowSurface(hwnd)->width(), 800);

    DispatchMessage(&msg);
    // The new surface has its own log, so the erasing of all 800 x 500 is its first and only fill.
    const auto fills = Fills(*session->surfaceLog(hwnd));
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect.right, 800);
    EXPECT_EQ(fills[0].rect.bottom, 500);

    windows().resize(hwnd, 800, 500);  // the same size changes nothing
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    ExpectNone({WM_SIZE});
}

TEST_F(PaintTest, ADcOutDuringAResizeKeepsDrawingOnTheOldSurface) {
    const HWND hwnd = MakeShownWindow();
    UpdateWindow(hwnd);
    const auto oldLog = session->surfaceLog(hwnd);
    const HDC hdc = GetDC(hwnd);
    windows().resize(hwnd, 300, 200);
    MSG msg;
    // Pumps the queue so that the resize is taken in, but leaves the paint waiting and
    // undispatched.
    PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE);
    // MoveTo just sets the position and LineTo records the line, so the pair adds one operation.
    const size_t before = oldLog->operations.size();
    MoveTo(hdc, 0, 0);
    LineTo(hdc, 10, 0);
    EXPECT_EQ(oldLog->operations.size(), before + 1);
    // ReleaseDC still succeeds for the old DC, but the count of presents must stay where it was.
    const int presents = windows().frame(hwnd)->presents;
    EXPECT_EQ(ReleaseDC(hwnd, hdc), 1);
    EXPECT_EQ(windows().frame(hwnd)->presents, presents);  // the old surface is not shown any more
}

}  // namespace
