// Erasing a client area with its class's background brush.
#pragma once

#include "platform/surface.h"
#include "platform/window_table.h"

namespace platform {

// Fills `area` of the window's surface with its class brush; false when there is nothing to fill with.
bool EraseBackground(Window& window, DeviceRect area);

}  // namespace platform
