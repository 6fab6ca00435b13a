// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the window manager to activate a window for a direct action of the user. Qt asks as the
// application does, which a window manager may refuse to prevent focus stealing: KWin keeps a
// disabled owner active after a click on it, with its modal dialog in view. The user's click is a
// direct action, which the desktop's conventions let a client ask for as a pager does.
#pragma once

#include <QWindow>
#include <cstdint>

namespace platform::qt {

// Sends the request on X (a window manager that supports it acts on it); elsewhere does nothing.
// userTime: the X time of the user's action, 0 for the present.
void AskToActivateForUser(QWindow& window, uint32_t userTime);

}  // namespace platform::qt
