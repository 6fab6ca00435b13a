// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt menu bar from real input: Escape out of a popup, a second Escape out of the bar, a mouse
// passing over the bar. The status line needs the closing report once the menu is no longer in use.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>

#include "platform/qt/testing/widgets.h"
#include "platform/user/menu_model.h"
#include "tests/platform/qt/window_fixture.h"

namespace {

using platform::qt::FrameOf;

constexpr uint16_t kMenuClosed = 0xFFFF;

uint16_t FlagsOf(const LoggedMessage& message) { return LOWORD(static_cast<DWORD>(message.lParam)); }

class QtMenuEscapeTest : public QtWindowTest {
protected:
    // Shown and active, as a window is when the user works its menu: only then can the bar take
    // the focus.
    HWND MakeActiveWindow() {
        const HWND hwnd = MakeShownWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), FrameOf(hwnd));
        return hwnd;
    }

    // The WM_MENUSELECT messages the window got since the last call.
    static std::vector<LoggedMessage> TakeMenuSelects() {
        DispatchQueuedMessages();
        return TakeLogged({WM_MENUSELECT});
    }

    static void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    static void SendEscape(QWidget* widget) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }

    // Opens the first popup with a click on its title, as the user does; the popup, or nullptr.
    static QWidget* OpenByClick(QMenuBar* bar) {
        const QPoint title = bar->actionGeometry(bar->actions()[0]).center();
        SendMouse(bar, QEvent::MouseButtonPress, title, Qt::LeftButton, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseButtonRelease, title, Qt::LeftButton, Qt::NoButton);
        return QApplication::activePopupWidget();
    }

    static size_t ClosingsIn(const std::vector<LoggedMessage>& messages) {
        size_t count = 0;
        for (const LoggedMessage& m : messages) count += FlagsOf(m) == kMenuClosed ? 1 : 0;
        return count;
    }
};

TEST_F(QtMenuEscapeTest, EscapeOutOfThePopupThenOutOfTheBarReportsTheClosingOnce) {
    const HWND hwnd = MakeActiveWindow();
    QMenuBar* bar = FrameOf(hwnd)->menuBar();
    QWidget* popup = OpenByClick(bar);
    ASSERT_NE(popup, nullptr);
    const std::vector<LoggedMessage> opened = TakeMenuSelects();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(ClosingsIn(opened), 0u);

    // The popup closes; the bar stays active with the popup's title highlighted, as the classic
    // menu does: the box is cleared and the menu has not closed yet.
    SendEscape(popup);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    const std::vector<LoggedMessage> outOfPopup = TakeMenuSelects();
    ASSERT_FALSE(outOfPopup.empty());
    EXPECT_EQ(ClosingsIn(outOfPopup), 0u);
    EXPECT_EQ(outOfPopup.back().wParam, static_cast<WPARAM>(platform::MenuItemAt(GetMenu(hwnd), 0)->popup));
    EXPECT_EQ(FlagsOf(outOfPopup.back()) & MF_POPUP, MF_POPUP);

    SendEscape(bar);
    DispatchQueuedMessages();
    ExpectSequence({{WM_MENUSELECT, 0, kMenuClosed, kMenuClosed}});

    // Nothing more closes: no second report.
    SendEscape(bar);
    SendEscape(FrameOf(hwnd));
    DispatchQueuedMessages();
    ExpectNone({WM_MENUSELECT});
}

TEST_F(QtMenuEscapeTest, AClickElsewhereEndsTheActiveBarWithOneClosing) {
    const HWND hwnd = MakeActiveWindow();
    QWidget* popup = OpenByClick(FrameOf(hwnd)->menuBar());
    ASSERT_NE(popup, nullptr);
    TakeMenuSelects();  // Qt's own events of the opening go first, as they would
    SendEscape(popup);
    EXPECT_EQ(ClosingsIn(TakeMenuSelects()), 0u);

    // The client area takes the focus, as a click on it gives it.
    FrameOf(hwnd)->client().setFocus(Qt::MouseFocusReason);
    DispatchQueuedMessages();
    ExpectSequence({{.message = WM_MENUSELECT, .lParam = kMenuClosed, .lParamMask = kMenuClosed}});
}

TEST_F(QtMenuEscapeTest, AMousePassingOverTheInactiveBarReportsNothing) {
    const HWND hwnd = MakeActiveWindow();
    QMenuBar* bar = FrameOf(hwnd)->menuBar();
    TakeMenuSelects();
    const QPoint title = bar->actionGeometry(bar->actions()[0]).center();
    SendMouse(bar, QEvent::MouseMove, title, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(bar->activeAction(), bar->actions()[0]);  // Qt highlights the title
    DispatchQueuedMessages();
    ExpectNone({WM_MENUSELECT});
}

}  // namespace
