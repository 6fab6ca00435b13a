// SPDX-License-Identifier: GPL-3.0-or-later
// Keys typed into a main window's client area reach the window as WM_KEYDOWN, or WM_SYSKEYDOWN with
// Alt, with the modifiers GetKeyState then reports; the clipboard's text reaches Qt's clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "platform/qt/windows/window_backend.h"
#include "tests/platform/qt/window_fixture.h"

using platform::qt::ClientWidgetOf;

namespace {

// One key press sent to the client widget and the key message expected from it. With message 0 the
// test stops after seeing that nothing came, so the remaining fields of such a row are not
// compared.
struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    UINT message;  // 0: the window gets nothing
    WPARAM virtualKey;
    bool shift;
    bool control;
};

// Return and the keypad's Enter both give VK_RETURN, and the letter C arrives only with Ctrl.
const KeyCase kKeys[] = {
    {Qt::Key_Right, Qt::NoModifier, WM_KEYDOWN, VK_RIGHT, false, false},
    {Qt::Key_Right, Qt::ShiftModifier, WM_KEYDOWN, VK_RIGHT, true, false},
    {Qt::Key_Left, Qt::AltModifier, WM_SYSKEYDOWN, VK_LEFT, false, false},
    {Qt::Key_Home, Qt::NoModifier, WM_KEYDOWN, VK_HOME, false, false},
    {Qt::Key_Return, Qt::NoModifier, WM_KEYDOWN, VK_RETURN, false, false},
    {Qt::Key_Enter, Qt::KeypadModifier, WM_KEYDOWN, VK_RETURN, false, false},
    {Qt::Key_Space, Qt::NoModifier, WM_KEYDOWN, VK_SPACE, false, false},
    {Qt::Key_Backspace, Qt::NoModifier, WM_KEYDOWN, VK_BACK, false, false},
    {Qt::Key_C, Qt::ControlModifier, WM_KEYDOWN, 'C', false, true},
    {Qt::Key_C, Qt::NoModifier, 0, 0, false, false},   // typing: nothing for the chart
    {Qt::Key_P, Qt::AltModifier, 0, 0, false, false},  // a menu's mnemonic
};

class QtWindowKeysTest : public QtWindowTest {};

TEST_F(QtWindowKeysTest, ClientKeysArriveAsKeyMessagesWithTheirModifiers) {
    const HWND hwnd = MakeShownWindow();
    QWidget* client = ClientWidgetOf(hwnd);
    ASSERT_NE(client, nullptr);
    for (const KeyCase& c : kKeys) {
        ClearMessageLog();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QCoreApplication::sendEvent(client, &press);
        MSG msg{};
        // The range also takes in WM_KEYUP and WM_CHAR, which lie between its ends, so a row with
        // message 0 shows that no character came either. PM_REMOVE takes the message off the queue
        // so that it cannot answer for the next row.
        const bool got = PeekMessage(&msg, hwnd, WM_KEYDOWN, WM_SYSKEYDOWN, PM_REMOVE) != 0;
        const std::string what = QKeySequence(c.key | c.modifiers).toString().toStdString();
        if (c.message == 0) {
            EXPECT_FALSE(got) << what;
            continue;
        }
        ASSERT_TRUE(got) << what;
        EXPECT_EQ(msg.message, c.message) << what;
        EXPECT_EQ(msg.wParam, c.virtualKey) << what;
        // GetKeyState is negative while a key is down and goes by the last message taken from the
        // queue, so these checks come after PeekMessage.
        EXPECT_EQ(GetKeyState(VK_SHIFT) < 0, c.shift) << what;
        EXPECT_EQ(GetKeyState(VK_CONTROL) < 0, c.control) << what;
        // Alt has no field of its own in the table: it must be down exactly when the message is
        // WM_SYSKEYDOWN.
        EXPECT_EQ(GetKeyState(VK_MENU) < 0, c.message == WM_SYSKEYDOWN) << what;
    }
}

TEST_F(QtWindowKeysTest, TheClipboardGetsTheTextAsWindows1252ShowsIt) {
    const HWND hwnd = MakeShownWindow();
    ASSERT_TRUE(OpenClipboard(hwnd));
    EXPECT_FALSE(OpenClipboard(hwnd));  // open already
    EmptyClipboard();
    // The byte FC is the u with umlaut in Windows-1252, and Qt's clipboard must later hold it as
    // that Unicode letter.
    SetClipboardData(CF_TEXT, "Hans M\xfcller, RIN 7");
    // Nothing reaches the desktop before the clipboard is closed.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    ASSERT_TRUE(CloseClipboard());
    // Closing hands the text over, and it replaces the one put there in the meantime.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Hans M\u00fcller, RIN 7"));
    // Data is accepted only while the clipboard is open, so the same call that worked above now
    // fails.
    EXPECT_FALSE(SetClipboardData(CF_TEXT, "closed"));
}

}  // namespace
