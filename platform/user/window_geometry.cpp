// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/window_geometry.h"

#include <algorithm>

#include "platform/user/user.h"
#include "platform/user/window_table.h"

namespace platform {
namespace {
// Turns the position and size a program asks for into frame coordinates, filling in defaults from
// the screen area, and answers questions about client rectangles and points. Size is settled
// before position, because centring needs the final width and height.
constexpr int kMinimumDefaultWidth = 640;
constexpr int kMinimumDefaultHeight = 480;

// With a minimum of 640, 1920 available gives 1280, 800 gives 640 (two thirds is only 533), and
// 600 gives 640 cut back to 600. With 0 available there is nothing to cut to, so the minimum
// stands.
int DefaultExtent(int available, int minimum) {
    const int wanted = std::max(available * 2 / 3, minimum);
    return available > 0 ? std::min(wanted, available) : wanted;
}
}  // namespace

FrameGeometry ResolveFrameGeometry(const ScreenArea& screen, int16_t x, int16_t y, int16_t width, int16_t height) {
    FrameGeometry geometry;
    // The width alone decides for both extents; with CW_USEDEFAULT there, the height argument is
    // ignored. The same goes for x and y below.
    if (width == CW_USEDEFAULT) {
        geometry.width = DefaultExtent(screen.width, kMinimumDefaultWidth);
        geometry.height = DefaultExtent(screen.height, kMinimumDefaultHeight);
    } else {
        geometry.width = std::max<int>(width, 0);
        geometry.height = std::max<int>(height, 0);
    }
    if (x == CW_USEDEFAULT) {
        // A width of 1280 on a 1920 area gives an offset of 320. A frame wider than the area
        // starts at its left edge instead of off the screen.
        geometry.x = screen.left + std::max(0, (screen.width - geometry.width) / 2);
        geometry.y = screen.top + std::max(0, (screen.height - geometry.height) / 2);
    } else {
        geometry.x = x;
        geometry.y = y;
    }
    return geometry;
}

}  // namespace platform

void GetClientRect(HWND hwnd, RECT* rect) {
    if (rect == nullptr) return;
    *rect = RECT{0, 0, 0, 0};
    const platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr) return;
    rect->right = static_cast<int16_t>(std::min(window->clientWidth, 0x7FFF));
    rect->bottom = static_cast<int16_t>(std::min(window->clientHeight, 0x7FFF));
}

BOOL PtInRect(const RECT* rect, POINT point) {
    if (rect == nullptr) return FALSE;
    // Right and bottom are exclusive: from 0 to 10, 9 is inside and 10 is not, so an empty
    // rectangle contains no point.
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}
