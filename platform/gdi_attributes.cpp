// The DC's drawing attributes, mapping and device capabilities.
#include <utility>

#include "platform/gdi.h"
#include "platform/gdi_mapping.h"
#include "platform/gdi_object_table.h"
#include "platform/gdi_point.h"

using namespace platform::gdi;

namespace {

// The member pointer picks which DC field to set, so all these setters share one body that stores
// the new value and returns the old one. Value is deduced from both the field and the argument, so
// the two types must match exactly.
template <typename Value>
Value Exchange(HDC hdc, Value DeviceContext::*field, Value value) {
    const DeviceContextPtr dc = FindDC(hdc);
    // A handle that finds no DC changes nothing and yields 0.
    if (!dc) return 0;
    return std::exchange((*dc).*field, value);
}

}  // namespace

UINT SetTextAlign(HDC hdc, UINT align) { return Exchange(hdc, &DeviceContext::textAlign, align); }

COLORREF SetTextColor(HDC hdc, COLORREF color) { return Exchange(hdc, &DeviceContext::textColor, color); }

COLORREF SetBkColor(HDC hdc, COLORREF color) { return Exchange(hdc, &DeviceContext::bkColor, color); }

int16_t SetBkMode(HDC hdc, int16_t mode) {
    // A mode outside these two returns 0 and leaves the DC as it was.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Exchange(hdc, &DeviceContext::bkMode, mode);
}

int16_t SetMapMode(HDC hdc, int16_t mode) {
    if (mode != MM_TEXT && mode != MM_LOMETRIC) return 0;
    return Exchange(hdc, &DeviceContext::mapMode, mode);
}

// The new origin replaces the old one whole, and the old x and y come back packed into one DWORD.
DWORD SetViewportOrg(HDC hdc, int16_t x, int16_t y) {
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc) return 0;
    const platform::DevicePoint previous = std::exchange(dc->viewportOrg, platform::DevicePoint{x, y});
    return PackPoint(previous.x, previous.y);
}

int16_t GetDeviceCaps(HDC hdc, int16_t index) {
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc) return 0;
    platform::Surface& surface = dc->target();
    constexpr int kTenthMillimetresPerInch = 254;
    switch (index) {
    case HORZRES: return static_cast<int16_t>(surface.width());
    case VERTRES: return static_cast<int16_t>(surface.height());
    case LOGPIXELSX: return static_cast<int16_t>(surface.dpiX());
    case LOGPIXELSY: return static_cast<int16_t>(surface.dpiY());
    // The size is in millimetres: the factor 10 in the divisor cancels the tenths. For 2400 pixels
    // at 300 dpi, 2400 * 254 / 3000 = 203.2, giving 203.
    case HORZSIZE: return static_cast<int16_t>(ScaleRounded(surface.width(), kTenthMillimetresPerInch, surface.dpiX() * 10));
    case VERTSIZE: return static_cast<int16_t>(ScaleRounded(surface.height(), kTenthMillimetresPerInch, surface.dpiY() * 10));
    default: return 0;
    }
}
