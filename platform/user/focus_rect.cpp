// SPDX-License-Identifier: GPL-3.0-or-later
// The focus mark: every other pixel along the inside of a rectangle, in black.
#include "platform/gdi/mapping.h"
#include "platform/gdi/object_table.h"
#include "platform/user/user.h"

using namespace platform::gdi;

void DrawFocusRect(HDC hdc, const RECT* rect) {
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc || rect == nullptr) return;
    const platform::DeviceRect r = ToDevice(*dc, *rect);
    if (r.right <= r.left || r.bottom <= r.top) return;
    platform::Surface& target = dc->target();
    constexpr uint32_t kBlack = 0x00000000;
    // A checkerboard phase all round, so the corners meet as in the classic mark.
    const auto dot = [&target, &r](int x, int y) {
        if ((x - r.left + y - r.top) % 2 == 0) target.fillRect(platform::DeviceRect{x, y, x + 1, y + 1}, kBlack);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
}
