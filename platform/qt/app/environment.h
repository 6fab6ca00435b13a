// SPDX-License-Identifier: GPL-3.0-or-later
// What the process's environment tells Qt before it starts. The programs need no runtime directory,
// but Qt looks for one as it starts and complains where there is none: it gets a private one,
// removed when the process ends. And no session bus is ever started for the process: the bus is
// used only where DBUS_SESSION_BUS_ADDRESS or the user's standard bus socket ($XDG_RUNTIME_DIR/bus)
// names one; elsewhere the bus library is given that absent socket, so that it never launches a
// bus daemon of its own (which would outlive the process).
#pragma once

namespace platform::qt {

// Call before the QApplication is made; later calls do nothing.
void PrepareQtEnvironment();
// Whether a session bus was named when the process started.
bool SessionBusNamed();
// Removes the private runtime directory; for the paths that end the process with _exit().
void RemovePrivateRuntimeDirectory();

}  // namespace platform::qt
