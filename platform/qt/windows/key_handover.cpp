// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/key_handover.h"

#include <QGuiApplication>

namespace platform::qt {

// Asks for the focus to move to the dialog, then sends it a copy of the key event that differs
// from the original only in its event window and child.
bool HandKeyOver(const xcb_key_press_event_t& key, QWindow& dialog) {
    if (qGuiApp == nullptr) return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || xcb_connection_has_error(connection) != 0 || dialog.winId() == 0) return false;
    dialog.requestActivate();
    xcb_key_press_event_t handed = key;
    handed.event = static_cast<xcb_window_t>(dialog.winId());
    handed.child = XCB_NONE;
    // The top bit marks an event sent by a client: such a press arrives as 0x82, and masked it is
    // 2, XCB_KEY_PRESS.
    const bool press = (key.response_type & 0x7F) == XCB_KEY_PRESS;
    xcb_send_event(connection, 0, handed.event, press ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                   reinterpret_cast<const char*>(&handed));
    xcb_flush(connection);
    return true;
}

}  // namespace platform::qt
