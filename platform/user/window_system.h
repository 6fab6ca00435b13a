// SPDX-License-Identifier: GPL-3.0-or-later
// The window system as a whole: what is alive in it, a window's client surface, and starting afresh.
#pragma once

#include <cstddef>

#include "platform/gdi/surface.h"
#include "platform/win_types.h"

namespace platform {

struct WindowSystemCounts {
    size_t windows = 0;
    size_t menus = 0;   // menu bars, their popups and system menus
    size_t queued = 0;  // posted messages not yet read

    bool operator==(const WindowSystemCounts&) const = default;
};

WindowSystemCounts CurrentWindowSystemCounts();

// The surface a window's client DCs draw on; nullptr for child windows and handles of no window.
Surface* WindowSurface(HWND hwnd);

// Forgets every window (without messages to their procedures), class, posted message, pending quit
// and loaded icon: what an installation of back ends does when it is torn down.
void ResetWindowSystem();

}  // namespace platform
