// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/dialog_panel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/dialogs/dialog_input.h"

namespace platform::qt {
namespace {

// The dialog manager's key for a Qt key; 0 for keys the widgets keep.
WPARAM DialogKey(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    default:
        return 0;
    }
}

// Keys a one-line edit has no use for, which its dialog may give a meaning (moving in a list).
WPARAM EditMoveKey(int key) {
    switch (key) {
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    default:
        return 0;
    }
}

}  // namespace

QtDialogPanel::QtDialogPanel(HWND dialog, QWidget* client, std::function<HWND(const QObject*)> hwndOf)
    : QWidget(client), dialog_(dialog), hwndOf_(std::move(hwndOf)) {
    setAutoFillBackground(true);
    setGeometry(client->rect());
    client->installEventFilter(this);  // follows the client's size
    watchKeys(this);
    show();
}

void QtDialogPanel::watchKeys(QWidget* widget) { widget->installEventFilter(this); }

bool QtDialogPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parent()) {
        setGeometry(parentWidget()->rect());
        return false;
    }
    // Qt asks first whether a key is a shortcut; claiming it brings the key press itself here.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    WPARAM virtualKey = DialogKey(key->key());
    if (virtualKey == 0 && qobject_cast<const QLineEdit*>(watched) != nullptr) virtualKey = EditMoveKey(key->key());
    if (virtualKey == 0) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    const HWND control = hwndOf_(watched);
    const bool shift = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) != 0;
    ReportKey(control != 0 ? control : dialog_, virtualKey, shift);
    return true;
}

}  // namespace platform::qt
