// SPDX-License-Identifier: GPL-3.0-or-later
// Where a new frame goes and how big it is when the program leaves that to the system.
#pragma once

#include <cstdint>

#include "platform/user/window_backend.h"

namespace platform {

struct FrameGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// CW_USEDEFAULT as x centres the frame on the screen's free area; as width it makes the frame
// two thirds of that area, at least 640 x 480 but never larger than the area.
FrameGeometry ResolveFrameGeometry(const ScreenArea& screen, int16_t x, int16_t y, int16_t width, int16_t height);

}  // namespace platform
