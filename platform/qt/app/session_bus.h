// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus, connected ahead. On X, Qt's accessibility bridge connects to the session bus when
// the first window is shown, and the showing waits for it; connected on a thread of its own while the
// program builds its window, that wait overlaps with the building.
#pragma once

namespace platform::qt {

// Starts the connection on its own thread, on the X display only (elsewhere Qt may never need the
// bus) and only where a session bus is named (platform/qt/app/environment.h).
// Call it once the application exists; later calls do nothing.
void ConnectSessionBusAhead();
// Waits until that connection is made or has failed: before the process ends. Safe without a start.
void AwaitSessionBus();

}  // namespace platform::qt
