// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/mapping.h"

#include <algorithm>
#include <cstdint>

namespace platform::gdi {
namespace {
// Converts lengths and points between logical and device units, reading the dpi from the DC's
// current target. In MM_TEXT lengths pass through unchanged; in MM_LOMETRIC they go through
// ScaleRounded. Only ToDevice adds the viewport origin and flips y.
constexpr int kTenthMillimetresPerInch = 254;

bool Metric(const DeviceContext& dc) { return dc.mapMode == MM_LOMETRIC; }
}  // namespace

int ScaleRounded(int n, int numerator, int denominator) {
    if (denominator <= 0) return n;
    // The product is formed in 64 bits, as two ints can overflow 32. Half the denominator is then
    // added away from zero: -5 * 1 / 2 becomes (-5 - 1) / 2 = -3.
    const int64_t product = static_cast<int64_t>(n) * numerator;
    const int64_t half = denominator / 2;
    const int64_t rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

int LengthToDeviceX(DeviceContext& dc, int length) {
    return Metric(dc) ? ScaleRounded(length, dc.target().dpiX(), kTenthMillimetresPerInch) : length;
}

int LengthToDeviceY(DeviceContext& dc, int length) {
    return Metric(dc) ? ScaleRounded(length, dc.target().dpiY(), kTenthMillimetresPerInch) : length;
}

int LengthToLogicalX(DeviceContext& dc, int length) {
    return Metric(dc) ? ScaleRounded(length, kTenthMillimetresPerInch, dc.target().dpiX()) : length;
}

int LengthToLogicalY(DeviceContext& dc, int length) {
    return Metric(dc) ? ScaleRounded(length, kTenthMillimetresPerInch, dc.target().dpiY()) : length;
}

DevicePoint ToDevice(DeviceContext& dc, int x, int y) {
    // Logical y grows upwards here, so it is negated: y = 100 at 96 dpi scales to 38 pixels and
    // lands 38 above the origin.
    const int deviceY = Metric(dc) ? -LengthToDeviceY(dc, y) : y;
    return {dc.viewportOrg.x + LengthToDeviceX(dc, x), dc.viewportOrg.y + deviceY};
}

DeviceRect ToDevice(DeviceContext& dc, const RECT& rect) {
    const DevicePoint a = ToDevice(dc, rect.left, rect.top);
    const DevicePoint b = ToDevice(dc, rect.right, rect.bottom);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace platform::gdi
