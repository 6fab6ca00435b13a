// SPDX-License-Identifier: GPL-3.0-or-later
// DCs on a window's client surface, and showing what was drawn on it.
#pragma once

#include "platform/user/window_table.h"

namespace platform {

// Has the back end show the window's surface.
void PresentWindowSurface(const Window& window);
// Deletes every DC still out on the window (it is going away).
void ReleaseWindowDCs(Window& window);

}  // namespace platform
