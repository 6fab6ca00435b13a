// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/activation.h"

#include <QGuiApplication>
#include <cstdlib>

#include <xcb/xcb.h>

namespace platform::qt {

// Builds one client message naming the window and sends it to the root window, where the window
// manager listens; without an X connection, a native window or an atom reply it returns with
// nothing sent.
void AskToActivateForUser(QWindow& window, uint32_t userTime) {
    if (qGuiApp == nullptr) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || xcb_connection_has_error(connection) != 0 || window.winId() == 0) return;
    static constexpr char kName[] = "_NET_ACTIVE_WINDOW";
    // The length leaves out the terminating zero: sizeof gives 19, the name has 18 characters. The
    // reply is the caller's to free, so both ways out from here free it.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (atom == nullptr || screen == nullptr) {
        std::free(atom);
        return;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window.winId());
    event.type = atom->atom;
    event.data.data32[0] = 2;  // the source: a direct action of the user
    event.data.data32[1] = userTime;
    std::free(atom);
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // xcb only buffers the event; without the flush it could wait until something else is sent.
    xcb_flush(connection);
}

}  // namespace platform::qt
