// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/keys.h"

#include "platform/user/window_input.h"

namespace platform::qt {
namespace {

// Translates a Qt key event into a virtual key with modifier bits, or into nothing. A fixed table,
// in which 0 stands for no match, is asked first; only then do letters and digits get their
// narrower test. The client widget queues a key that is found and leaves the rest to QWidget.
WPARAM MovementKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

}  // namespace

std::optional<WindowKey> WindowKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    unsigned modifiers = 0;
    if (held & Qt::ShiftModifier) modifiers |= kModifierShift;
    if (held & Qt::ControlModifier) modifiers |= kModifierControl;
    if (held & Qt::AltModifier) modifiers |= kModifierAlt;
    const int key = event.key();
    // The table match ignores the modifiers: Alt+Left is reported, though Alt+A is not.
    if (const WPARAM movement = MovementKey(key); movement != 0) return WindowKey{movement, modifiers};
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    // Ctrl+C yields 0x43 with the control bit, and Ctrl+Shift+C adds the shift bit; plain C or
    // Ctrl+Alt+C yields nothing.
    if ((letter || digit) && (modifiers & kModifierControl) != 0 && (modifiers & kModifierAlt) == 0)
        return WindowKey{static_cast<WPARAM>(key), modifiers};  // Qt's codes of A-Z and 0-9 are their ASCII
    return std::nullopt;
}

}  // namespace platform::qt
