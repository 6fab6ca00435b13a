// SPDX-License-Identifier: GPL-3.0-or-later
// Making and releasing DCs: on the platform's own surfaces and on printers.
#include <string_view>
#include <utility>

#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/object_table.h"
#include "platform/gdi/point.h"

using namespace platform::gdi;

namespace {

// Makes, releases and configures device contexts. CreateSurfaceDC and CreateDC attach a surface or
// a printer and hand over to AddDC, which selects the stock objects and gets the handle. The
// attribute setters look the DC up by handle, swap in the new value and return the old one, or 0
// for an unknown handle. Extents can be set only once SetMapMode has chosen MM_ISOTROPIC, and each
// change passes through KeepIsotropic.
HDC AddDC(DeviceContextPtr dc) {
    // A fresh DC holds the stock objects; every selection is counted, as SelectObject counts it.
    dc->pen = StockObject(BLACK_PEN);
    dc->font = StockObject(SYSTEM_FONT);
    dc->brush = StockObject(WHITE_BRUSH);
    for (HGDIOBJ held : {dc->pen, dc->font, dc->brush})
        if (Entry* entry = FindEntry(held)) ++entry->selections;
    return AddObject(std::move(dc));
}

// Null becomes an empty view, since a string_view must not be built from a null pointer.
std::string_view Text(const char* text) { return text ? std::string_view(text) : std::string_view(); }

}  // namespace

HDC platform::CreateSurfaceDC(Surface& surface) {
    auto dc = std::make_shared<DeviceContext>();
    dc->surface = &surface;
    return AddDC(std::move(dc));
}

HDC CreateDC(const char* driver, const char* device, const char* port, const void* /*initData*/) {
    platform::DrawingBackend* backend = platform::CurrentDrawingBackend();
    if (!backend) return 0;
    auto printer = backend->openPrinter(Text(driver), Text(device), Text(port));
    if (!printer) return 0;
    auto dc = std::make_shared<DeviceContext>();
    dc->printer = std::move(printer);
    return AddDC(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc) return FALSE;
    // Its selections revert; the objects themselves stay for their owner to delete.
    for (HGDIOBJ held : {dc->pen, dc->font, dc->brush})
        if (Entry* entry = FindEntry(held)) --entry->selections;
    // Another holder of the pointer, such as Escape during a page, can still reach this DC once
    // its handle is gone. Zeroed handles keep it from naming objects whose selections were already
    // given back.
    dc->pen = dc->font = dc->brush = 0;
    RemoveObject(hdc);
    return TRUE;
}

// The DC's drawing attributes, mapping and device capabilities.
using namespace platform::gdi;

namespace {

template <typename Value>
Value Exchange(HDC hdc, Value DeviceContext::*field, Value value) {
    const DeviceContextPtr dc = FindDC(hdc);
    // The 0 does not by itself mean a bad handle: it is also a possible old value, such as black
    // for a colour.
    if (!dc) return 0;
    return std::exchange((*dc).*field, value);
}

}  // namespace

UINT SetTextAlign(HDC hdc, UINT align) { return Exchange(hdc, &DeviceContext::textAlign, align); }

COLORREF SetTextColor(HDC hdc, COLORREF color) { return Exchange(hdc, &DeviceContext::textColor, color); }

COLORREF SetBkColor(HDC hdc, COLORREF color) { return Exchange(hdc, &DeviceContext::bkColor, color); }

int16_t SetBkMode(HDC hdc, int16_t mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Exchange(hdc, &DeviceContext::bkMode, mode);
}

int16_t SetMapMode(HDC hdc, int16_t mode) {
    if (mode != MM_TEXT && mode != MM_LOMETRIC && mode != MM_ISOTROPIC) return 0;
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc) return 0;
    // Only on entry to the mode: choosing MM_ISOTROPIC again keeps the extents already set.
    if (mode == MM_ISOTROPIC && dc->mapMode != MM_ISOTROPIC) {
        // It starts out as MM_LOMETRIC: 0.1 mm a unit, y up.
        dc->windowExt = SIZE{254, 254};
        // At 96 dpi this is (96, -96) against a window of (254, 254), so 254 units span one inch;
        // the minus sign turns y upwards.
        dc->viewportExt = SIZE{static_cast<int16_t>(dc->target().dpiX()), static_cast<int16_t>(-dc->target().dpiY())};
    }
    return std::exchange(dc->mapMode, mode);
}

namespace {
DWORD SetExtent(HDC hdc, SIZE DeviceContext::*extent, int16_t x, int16_t y) {
    const DeviceContextPtr dc = FindDC(hdc);
    // A zero extent is refused because the axis would have no scale.
    if (!dc || dc->mapMode != MM_ISOTROPIC || x == 0 || y == 0) return 0;
    const SIZE previous = std::exchange((*dc).*extent, SIZE{x, y});
    // Setting either extent may shrink the stored viewport extent, so a later call can return less
    // than was asked for.
    KeepIsotropic(*dc);
    return PackPoint(previous.cx, previous.cy);
}
}  // namespace

DWORD SetWindowExt(HDC hdc, int16_t x, int16_t y) { return SetExtent(hdc, &DeviceContext::windowExt, x, y); }

DWORD SetViewportExt(HDC hdc, int16_t x, int16_t y) { return SetExtent(hdc, &DeviceContext::viewportExt, x, y); }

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
    case HORZRES:
        return static_cast<int16_t>(surface.width());
    case VERTRES:
        return static_cast<int16_t>(surface.height());
    case LOGPIXELSX:
        return static_cast<int16_t>(surface.dpiX());
    case LOGPIXELSY:
        return static_cast<int16_t>(surface.dpiY());
    case HORZSIZE:
        // The factor 10 turns tenths of a millimetre into millimetres: 960 pixels at 96 dpi give
        // 960 * 254 / 960 = 254.
        return static_cast<int16_t>(ScaleRounded(surface.width(), kTenthMillimetresPerInch, surface.dpiX() * 10));
    case VERTSIZE:
        return static_cast<int16_t>(ScaleRounded(surface.height(), kTenthMillimetresPerInch, surface.dpiY() * 10));
    default:
        return 0;
    }
}
