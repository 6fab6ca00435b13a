// SPDX-License-Identifier: GPL-3.0-or-later
// A key typed at a disabled frame while its dialog is coming up belongs to the dialog. Qt sends a key
// to the window it last saw take the focus, and drops it there when a modal dialog blocks that
// window; so the key goes back to the display addressed to the dialog, after a request for the
// focus to move to it, and the display hands both back in that order.
#pragma once

#include <QWindow>

#include <xcb/xcb.h>

namespace platform::qt {

// False when the key could not be handed over (no X connection, no native window): it then takes
// its ordinary way.
bool HandKeyOver(const xcb_key_press_event_t& key, QWindow& dialog);

}  // namespace platform::qt
