// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/mapping.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform::gdi {
namespace {
// Converts between logical and device units under the DC's mapping mode. AxisX and AxisY reduce
// the mode to an unsigned ratio, the length functions scale by it through ScaleRounded, and
// ToDevice adds the axis direction and the viewport origin. KeepIsotropic trims the viewport
// extents those ratios read, so it has to run after an extent changes.
constexpr int kTenthMillimetresPerInch = 254;

// How many device units make how many logical units on one axis.
struct Axis {
    int device;
    int logical;
};

Axis AxisX(DeviceContext& dc) {
    if (dc.mapMode == MM_LOMETRIC) return {dc.target().dpiX(), kTenthMillimetresPerInch};
    if (dc.mapMode == MM_ISOTROPIC) return {std::abs(dc.viewportExt.cx), std::abs(dc.windowExt.cx)};
    return {1, 1};
}

Axis AxisY(DeviceContext& dc) {
    if (dc.mapMode == MM_LOMETRIC) return {dc.target().dpiY(), kTenthMillimetresPerInch};
    if (dc.mapMode == MM_ISOTROPIC) return {std::abs(dc.viewportExt.cy), std::abs(dc.windowExt.cy)};
    return {1, 1};
}

bool FlipX(const DeviceContext& dc) {
    // The axis is reversed when exactly one of the two extents is negative; two negatives cancel
    // out.
    return dc.mapMode == MM_ISOTROPIC && (dc.viewportExt.cx < 0) != (dc.windowExt.cx < 0);
}

bool FlipY(const DeviceContext& dc) {
    if (dc.mapMode == MM_LOMETRIC) return true;
    return dc.mapMode == MM_ISOTROPIC && (dc.viewportExt.cy < 0) != (dc.windowExt.cy < 0);
}
}  // namespace

// Halves round away from zero: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 gives -3. The product is
// 64-bit so that it cannot overflow before the division. A denominator of 0 or less returns n
// unscaled.
int ScaleRounded(int n, int numerator, int denominator) {
    if (denominator <= 0) return n;
    const int64_t product = static_cast<int64_t>(n) * numerator;
    const int64_t half = denominator / 2;
    const int64_t rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

void KeepIsotropic(DeviceContext& dc) {
    if (dc.windowExt.cx == 0 || dc.windowExt.cy == 0) return;
    const int64_t dpiX = std::max(1, dc.target().dpiX());
    const int64_t dpiY = std::max(1, dc.target().dpiY());
    const int64_t vx = std::abs(dc.viewportExt.cx), vy = std::abs(dc.viewportExt.cy);
    const int64_t wx = std::abs(dc.windowExt.cx), wy = std::abs(dc.windowExt.cy);
    // Physical length of a unit on each axis: v / (w * dpi). The longer one is cut to the shorter.
    const int64_t lengthX = vx * wy * dpiY, lengthY = vy * wx * dpiX;
    // At equal dpi, a window of 100 by 100 with a viewport of 200 by 100 has x twice as long, so
    // the viewport's cx becomes 100. The window extent stays, and the sign is put back so that the
    // axis keeps its direction.
    if (lengthX > lengthY) {
        const int cx = ScaleRounded(static_cast<int>(vy), static_cast<int>(wx * dpiX), static_cast<int>(wy * dpiY));
        dc.viewportExt.cx = static_cast<int16_t>(dc.viewportExt.cx < 0 ? -cx : cx);
    } else if (lengthY > lengthX) {
        const int cy = ScaleRounded(static_cast<int>(vx), static_cast<int>(wy * dpiY), static_cast<int>(wx * dpiX));
        dc.viewportExt.cy = static_cast<int16_t>(dc.viewportExt.cy < 0 ? -cy : cy);
    }
}

int LengthToDeviceX(DeviceContext& dc, int length) {
    const Axis axis = AxisX(dc);
    return ScaleRounded(length, axis.device, axis.logical);
}

int LengthToDeviceY(DeviceContext& dc, int length) {
    const Axis axis = AxisY(dc);
    return ScaleRounded(length, axis.device, axis.logical);
}

int LengthToLogicalX(DeviceContext& dc, int length) {
    const Axis axis = AxisX(dc);
    // A viewport extent can be rounded down to 0; the length is then 0, not the unscaled value
    // ScaleRounded would return.
    return axis.device > 0 ? ScaleRounded(length, axis.logical, axis.device) : 0;
}

int LengthToLogicalY(DeviceContext& dc, int length) {
    const Axis axis = AxisY(dc);
    return axis.device > 0 ? ScaleRounded(length, axis.logical, axis.device) : 0;
}

DevicePoint ToDevice(DeviceContext& dc, int x, int y) {
    const int deviceX = FlipX(dc) ? -LengthToDeviceX(dc, x) : LengthToDeviceX(dc, x);
    const int deviceY = FlipY(dc) ? -LengthToDeviceY(dc, y) : LengthToDeviceY(dc, y);
    // In MM_LOMETRIC at 96 dpi with the origin at (0, 0), the point (254, 254) lands on (96, -96).
    return {dc.viewportOrg.x + deviceX, dc.viewportOrg.y + deviceY};
}

DeviceRect ToDevice(DeviceContext& dc, const RECT& rect) {
    const DevicePoint a = ToDevice(dc, rect.left, rect.top);
    const DevicePoint b = ToDevice(dc, rect.right, rect.bottom);
    // On a flipped axis the corners swap order, so the smaller coordinates are picked afresh.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace platform::gdi
