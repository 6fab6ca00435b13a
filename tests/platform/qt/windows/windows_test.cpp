// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window back end offscreen: frames, menu bars, input from Qt events, the painted image.
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/qt/app/style.h"
#include "platform/qt/testing/widgets.h"
#include "tests/platform/qt/window_fixture.h"

namespace {

using platform::qt::ClientWidgetOf;
using platform::qt::FrameOf;

// What the window holds, as the screen has it (grab() would paint it all afresh), is its drawing.
void ExpectShownAsDrawn(platform::qt::QtWindowClient& client, const std::string& when) {
    const QPoint at = client.mapTo(client.window(), QPoint(0, 0));
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(client.window()->winId(), at.x(), at.y(), client.width(), client.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = client.shownImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), drawn.size()) << when;
    EXPECT_TRUE(shown == drawn) << when;
}

// Paints the window afresh `count` times, `choose` picking the picture each time and naming it, and
// checks what the screen shows after each.
void ShowInTurn(HWND hwnd, std::size_t count, const std::function<std::string(std::size_t)>& choose) {
    auto* client = static_cast<platform::qt::QtWindowClient*>(ClientWidgetOf(hwnd));
    for (std::size_t n = 0; n < count; ++n) {
        const std::string when = choose(n);
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
        QCoreApplication::processEvents();
        ExpectShownAsDrawn(*client, when);
    }
}

TEST_F(QtWindowTest, AWindowWithAMenuShowsItsTitleIconAndMenuStates) {
    const HWND hwnd = MakeShownWindow();
    platform::qt::QtWindowFrame* frame = FrameOf(hwnd);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Qt test"));
    // The icon follows the first drawing.
    EXPECT_TRUE(QTest::qWaitFor([frame] { return !frame->windowIcon().isNull(); }, 5000));
    const QList<QAction*> titles = frame->menuBar()->actions();
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0]->text(), QStringLiteral("&File"));
    QAction* automatic = frame->menus()->commandAction(101);
    QAction* two = frame->menus()->commandAction(102);
    ASSERT_NE(automatic, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(automatic->isChecked());
    EXPECT_FALSE(two->isEnabled());
    EXPECT_TRUE(titles[0]->menu()->actions()[1]->isSeparator());

    CheckMenuItem(GetMenu(hwnd), 101, MF_UNCHECKED);
    EnableMenuItem(GetMenu(hwnd), 102, MF_ENABLED);
    EXPECT_FALSE(automatic->isChecked());
    EXPECT_TRUE(two->isEnabled());

    // The client area is what the menu bar leaves.
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, ClientWidgetOf(hwnd)->width());
    EXPECT_EQ(client.bottom, ClientWidgetOf(hwnd)->height());
    EXPECT_LT(client.bottom, 300);
}

TEST_F(QtWindowTest, AFrameNeverDrawnStillGetsItsIcon) {
    const HWND hwnd = CreateWindow(kClassName, "Qt test", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 1, nullptr);
    platform::qt::QtWindowFrame* frame = FrameOf(hwnd);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([frame] { return !frame->windowIcon().isNull(); }, 5000));
    EXPECT_FALSE(frame->isVisible());
}

// The application's style reads the menu bar's extension arrow only when it is drawn: it is still the
// arrow of the style it stands over, at every size and pixel ratio.
TEST_F(QtWindowTest, TheMenuBarsExtensionArrowIsTheBaseStylesOwn) {
    QStyle* base = platform::qt::ApplicationBaseStyle();
    ASSERT_NE(base, QApplication::style());
    const QIcon shown = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon own = base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown.availableSizes(), own.availableSizes());
    struct Case {
        int side;
        qreal ratio;
    };
    for (const Case& size : {Case{8, 1.0}, Case{16, 1.0}, Case{32, 1.0}, Case{16, 2.0}}) {
        const QImage drawn = shown.pixmap(QSize(size.side, size.side), size.ratio).toImage();
        EXPECT_FALSE(drawn.isNull()) << size.side;
        EXPECT_EQ(drawn, own.pixmap(QSize(size.side, size.side), size.ratio).toImage())
            << size.side << "@" << size.ratio;
    }
}

TEST_F(QtWindowTest, TitlesShowTheirTextAsItIsInWindows1252) {
    const HWND hwnd = MakeShownWindow();
    SetWindowText(hwnd, "Kinlook - [/data/M\xfcller [*]]");
    EXPECT_EQ(FrameOf(hwnd)->windowHandle()->title(), QString::fromUtf8("Kinlook - [/data/M\u00fcller [*]]"));
}

TEST_F(QtWindowTest, AMousePressOnTheClientArrivesAsWmLButtonDownInClientCoordinates) {
    const HWND hwnd = MakeShownWindow();
    QWidget* client = ClientWidgetOf(hwnd);
    const QPointF at(123, 45);
    QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(client, &press);
    DispatchQueuedMessages();
    ExpectSequence({{.message = WM_LBUTTONDOWN, .lParam = MAKELPARAM(123, 45), .hwnd = hwnd}});
}

TEST_F(QtWindowTest, ATriggeredActionArrivesAsWmCommandAndTheCheckStaysTheCores) {
    const HWND hwnd = MakeShownWindow();
    QAction* automatic = FrameOf(hwnd)->menus()->commandAction(101);
    automatic->trigger();
    EXPECT_TRUE(automatic->isChecked());  // triggering a checkable action does not uncheck it
    FrameOf(hwnd)->menus()->commandAction(10)->trigger();
    DispatchQueuedMessages();
    ExpectSequence({{WM_COMMAND, 101, 0}, {WM_COMMAND, 10, 0}});
}

TEST_F(QtWindowTest, MenusReportHighlightsAndTheirClosingBeforeTheChosenCommand) {
    const HWND hwnd = MakeShownWindow();
    QMenu* file = FrameOf(hwnd)->menuBar()->actions()[0]->menu();
    file->popup(QPoint(0, 0));
    Q_EMIT file->hovered(FrameOf(hwnd)->menus()->commandAction(10));
    file->hide();
    FrameOf(hwnd)->menus()->commandAction(10)->trigger();
    DispatchQueuedMessages();
    // The flags in the lParam's low word: the popup's title, the item, the closing.
    ExpectSequence({{.message = WM_MENUSELECT, .lParam = MF_POPUP, .lParamMask = MF_POPUP},
                    {WM_MENUSELECT, 10},
                    {.message = WM_MENUSELECT, .lParam = 0xFFFF, .lParamMask = 0xFFFF},
                    {WM_COMMAND, 10}});
}

TEST_F(QtWindowTest, TheImagePaintedThroughBeginPaintReachesTheWidget) {
    painter() = [](HDC hdc) {
        const RECT box{10, 10, 50, 30};
        SetBkColor(hdc, RGB(255, 0, 0));
        ExtTextOut(hdc, 10, 10, ETO_OPAQUE, &box, "", 0, nullptr);
    };
    const HWND hwnd = MakeShownWindow();
    const QImage shown = ClientWidgetOf(hwnd)->grab().toImage();
    EXPECT_EQ(shown.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(60, 20), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 255, 255));
    const auto& image = static_cast<platform::qt::QtWindowClient*>(ClientWidgetOf(hwnd))->shownImage();
    EXPECT_EQ(image.devicePixelRatio(), ClientWidgetOf(hwnd)->devicePixelRatioF());
}

TEST_F(QtWindowTest, AResizeOfTheFrameGivesTheCoreTheNewClientSize) {
    const HWND hwnd = MakeShownWindow();
    ClearMessageLog();
    FrameOf(hwnd)->resize(500, 350);
    QCoreApplication::processEvents();
    DispatchQueuedMessages();
    // Qt may resize in more than one step; the last one is the frame's. A paint follows.
    const std::vector<LoggedMessage> messages = TakeLogged({WM_SIZE, WM_PAINT});
    std::vector<LoggedMessage> sizes;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(sizes),
                 [](const LoggedMessage& m) { return m.message == WM_SIZE; });
    ASSERT_FALSE(sizes.empty());
    const QSize shown = ClientWidgetOf(hwnd)->size();
    EXPECT_EQ(sizes.back().lParam,
              MAKELPARAM(static_cast<uint16_t>(shown.width()), static_cast<uint16_t>(shown.height())));
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.right, ClientWidgetOf(hwnd)->width());
    EXPECT_EQ(client.bottom, ClientWidgetOf(hwnd)->height());
    EXPECT_EQ(platform::WindowSurface(hwnd)->width(), 500);
    EXPECT_EQ(messages.back().message, WM_PAINT);
}

TEST_F(QtWindowTest, ACloseRequestDestroysTheWindowUnlessCloseIsGrey) {
    const HWND kept = MakeShownWindow();
    EnableMenuItem(GetSystemMenu(kept, FALSE), SC_CLOSE, MF_GRAYED);
    EXPECT_FALSE(FrameOf(kept)->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(FrameOf(kept)->isVisible());
    QCloseEvent refused;
    QCoreApplication::sendEvent(FrameOf(kept), &refused);
    DispatchQueuedMessages();
    ExpectNone({WM_CLOSE});
    EXPECT_TRUE(IsWindow(kept));

    const HWND closed = MakeShownWindow();
    EXPECT_TRUE(FrameOf(closed)->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCloseEvent accepted;
    QCoreApplication::sendEvent(FrameOf(closed), &accepted);
    DispatchQueuedMessages();
    ExpectSequence({{.message = WM_CLOSE, .hwnd = closed}});
    EXPECT_FALSE(IsWindow(closed));
    EXPECT_EQ(FrameOf(closed), nullptr);
}

TEST_F(QtWindowTest, ADisabledFrameTakesNoInput) {
    const HWND hwnd = MakeShownWindow();
    EnableWindow(hwnd, FALSE);
    EXPECT_FALSE(FrameOf(hwnd)->isEnabled());
    FrameOf(hwnd)->menus()->commandAction(10)->trigger();
    QCloseEvent close;
    QCoreApplication::sendEvent(FrameOf(hwnd), &close);
    DispatchQueuedMessages();
    ExpectNone({WM_COMMAND, WM_CLOSE});
    EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(QtWindowTest, TheWaitCursorShowsAtOnce) {
    MakeShownWindow();
    SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT)));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW)));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A window repaints only where its old or its new picture drew: after each picture what it shows
// must be that picture, pixel for pixel, with nothing left of the one before.
TEST_F(QtWindowTest, EachNewPictureShowsWithNothingLeftOfTheLast) {
    struct Picture {
        int x;
        const char* text;
        COLORREF colour;
    };
    static const Picture pictures[] = {
        {10, "Quellenbrockart", RGB(0, 0, 128)}, {60, "Wj", RGB(128, 0, 0)}, {200, "", 0}, {12, "g\xC4y_|", 0}};
    static const Picture* now = &pictures[0];
    painter() = [](HDC hdc) {
        SetTextColor(hdc, now->colour);
        TextOut(hdc, now->x, 40, now->text, static_cast<int16_t>(strlen(now->text)));
        MoveTo(hdc, static_cast<int16_t>(now->x), 100);
        LineTo(hdc, static_cast<int16_t>(now->x + 50), 130);
    };
    ShowInTurn(MakeShownWindow(), std::size(pictures), [](std::size_t n) {
        now = &pictures[n];
        return "after the picture at x " + std::to_string(now->x);
    });
}

// What a picture shares with the one before is left as it is on the screen; what lies over or
// under a changed part, or comes in another order, must still show as the new picture has it.
TEST_F(QtWindowTest, WhatAPictureSharesWithTheLastShowsAsTheNewPictureHasIt) {
    struct Box {
        RECT rect;
        COLORREF colour;
    };
    struct Picture {
        const char* what;
        std::vector<Box> boxes;  // in the order painted
        const char* text;        // on the line, over the boxes
    };
    const Box red{{10, 10, 60, 40}, RGB(255, 0, 0)};
    const Box blue{{40, 20, 90, 50}, RGB(0, 0, 255)};
    static const std::vector<Picture> pictures = {
        {"the first", {red, blue}, "Kin"},
        {"the same boxes in the other order", {blue, red}, "Kin"},
        {"another text on the same line", {blue, red}, "Look"},
        {"a box gone", {blue}, "Look"},
        {"the same picture again", {blue}, "Look"},
    };
    static const Picture* now = &pictures[0];
    painter() = [](HDC hdc) {
        for (const Box& box : now->boxes) {
            SetBkColor(hdc, box.colour);
            ExtTextOut(hdc, static_cast<int16_t>(box.rect.left), static_cast<int16_t>(box.rect.top), ETO_OPAQUE,
                       &box.rect, "", 0, nullptr);
        }
        MoveTo(hdc, 5, 70);
        LineTo(hdc, 200, 70);
        SetBkMode(hdc, TRANSPARENT);
        TextOut(hdc, 30, 62, now->text, static_cast<int16_t>(strlen(now->text)));
    };
    ShowInTurn(MakeShownWindow(), pictures.size(), [](std::size_t n) {
        now = &pictures[n];
        return std::string("after ") + now->what;
    });
}

// The hourglass goes up while the program works: the window must not repaint its old picture then.
TEST_F(QtWindowTest, ACursorChangeRepaintsNothing) {
    // Each picture differs from the one before, so that showing it paints.
    static int pictures = 0;
    painter() = [](HDC hdc) {
        const RECT box{10, 10, 50, 30};
        SetBkColor(hdc, ++pictures % 2 != 0 ? RGB(255, 0, 0) : RGB(0, 0, 255));
        ExtTextOut(hdc, 10, 10, ETO_OPAQUE, &box, "", 0, nullptr);
    };
    const HWND hwnd = MakeShownWindow();
    QCoreApplication::processEvents();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    ClientWidgetOf(hwnd)->installEventFilter(&counter);
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);  // a new picture, waiting for the window to show it
    SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT)));
    SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW)));
    EXPECT_EQ(counter.paints, 0);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    ClientWidgetOf(hwnd)->removeEventFilter(&counter);
}

}  // namespace
