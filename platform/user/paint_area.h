// SPDX-License-Identifier: GPL-3.0-or-later
// What a window needs painted: one bounding rectangle in client coordinates, and whether to erase it.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/user/window_table.h"
#include "platform/win_types.h"

namespace platform {

// Adds `area` (cut to the client area) to what needs painting.
void AddInvalidArea(Window& window, DeviceRect area, bool erase);
void InvalidateWholeClient(Window& window, bool erase);
// The oldest visible window within `within` (any window for 0) that has something to paint; 0 for none.
HWND WindowNeedingPaint(HWND within);

}  // namespace platform
