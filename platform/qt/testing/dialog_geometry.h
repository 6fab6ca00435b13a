// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Qt back end has put a dialog's controls, in plain figures (no Qt types), for tools that
// must find them on the screen: rectangles in pixels of the dialog frame's client area.
#pragma once

#include <optional>

#include "platform/gdi/surface.h"
#include "platform/win_types.h"

namespace platform::qt {

// The control's widget; empty when the control has none.
std::optional<DeviceRect> ControlRectInDialog(HWND control);
// One entry of a list box as its widget lays it out; empty for no such entry.
std::optional<DeviceRect> ListEntryRectInDialog(HWND list, int index);

}  // namespace platform::qt
