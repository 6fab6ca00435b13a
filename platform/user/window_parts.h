// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a window's client area that assistive technology (screen readers) shows as objects of
// their own: a window draws them as pixels, and tells the core after each paint what they are, where
// they lie and what they say. The core keeps the last set with the window and hands it to the back end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/win_types.h"

namespace platform {

struct WindowPart {
    uint16_t role = 0;  // WPR_ITEM, WPR_STATUSBAR
    DeviceRect rect;    // client coordinates
    std::string name;   // single-byte texts, shown as Windows-1252
    std::string description;

    bool operator==(const WindowPart&) const = default;
};

struct WindowParts {
    std::string name;  // the client area's own
    std::vector<WindowPart> parts;
    int focus = -1;  // the part with the keyboard focus; -1 for none

    bool operator==(const WindowParts&) const = default;
};

// The window's parts as last set; nullptr for no live window.
const WindowParts* PartsOfWindow(HWND hwnd);

}  // namespace platform
