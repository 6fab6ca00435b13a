// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/paint_dc.h"

#include <algorithm>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "platform/user/window_backend.h"

namespace platform {
namespace {

HDC OpenWindowDC(Window& window, bool paint) {
    if (window.surface == nullptr) return 0;
    const HDC hdc = CreateSurfaceDC(*window.surface);
    // The record keeps the surface and the kind of call that opened the DC; CloseWindowDC relies
    // on both.
    if (hdc != 0) window.dcs.push_back(WindowDC{hdc, window.surface, paint});
    return hdc;
}

// Deletes a DC the window handed out; false when it is not one of them.
bool CloseWindowDC(Window& window, HDC hdc, bool paint) {
    const auto found = std::find_if(window.dcs.begin(), window.dcs.end(),
                                    [&](const WindowDC& dc) { return dc.hdc == hdc && dc.paint == paint; });
    // The `paint` flag must match too, so EndPaint cannot close a DC from GetDC, nor ReleaseDC one
    // from BeginPaint.
    if (hdc == 0 || found == window.dcs.end()) return false;
    // The DC goes before the surface it may have kept alive.
    DeleteDC(hdc);
    // The window may have another surface by now, and drawing on the old one is not worth showing.
    // This is read before the erase below, which invalidates `found`.
    const bool current = found->surface == window.surface;
    window.dcs.erase(found);
    if (current) PresentWindowSurface(window);
    return true;
}

// Coordinates are narrowed to 16 bits, so only values from -32768 to 32767 come through unchanged.
RECT ToRect(const DeviceRect& rect) {
    return RECT{static_cast<int16_t>(rect.left), static_cast<int16_t>(rect.top), static_cast<int16_t>(rect.right),
                static_cast<int16_t>(rect.bottom)};
}

}  // namespace

void PresentWindowSurface(const Window& window) {
    WindowBackend* backend = CurrentWindowBackend();
    if (backend != nullptr && window.hasFrame && window.surface != nullptr)
        backend->presentSurface(window.handle, *window.surface);
}

// Unlike CloseWindowDC, this presents nothing.
void ReleaseWindowDCs(Window& window) {
    for (const WindowDC& dc : window.dcs) DeleteDC(dc.hdc);
    window.dcs.clear();
}

}  // namespace platform

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    if (paint == nullptr) return 0;
    *paint = PAINTSTRUCT{};
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr) return 0;
    const HDC hdc = platform::OpenWindowDC(*window, true);
    if (hdc == 0) return 0;
    // Painting validates what was invalid.
    const platform::InvalidArea area = window->invalid;
    // Cleared before any message is sent, so that whatever is invalidated during the erase or the
    // painting counts as new and brings another WM_PAINT.
    window->invalid = platform::InvalidArea{};
    paint->hdc = hdc;
    // With nothing invalid, rcPaint stays the empty rectangle set above, yet the caller still gets
    // a DC.
    if (area.any) paint->rcPaint = platform::ToRect(area.rect);
    if (!area.erase) return hdc;
    // Set only while WM_ERASEBKGND is handled; it keeps the area at hand, since `invalid` has
    // already been reset.
    window->erasing = area.rect;
    const LRESULT erased = SendMessage(hwnd, WM_ERASEBKGND, hdc, 0);
    // The procedure may have destroyed the window, so the old pointer must not be used after the
    // send.
    window = platform::LookUpWindow(hwnd);
    if (window == nullptr) {  // destroyed while erasing: its DCs went with it
        *paint = PAINTSTRUCT{};
        return 0;
    }
    window->erasing.reset();
    paint->fErase = erased != 0 ? FALSE : TRUE;  // TRUE: still to be erased by the program
    return hdc;
}

// Closing the DC also shows the result, if the window still has the surface that was drawn on.
void EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window != nullptr && paint != nullptr) platform::CloseWindowDC(*window, paint->hdc, true);
}

// Leaves the invalid area alone: drawing through this DC validates nothing.
HDC GetDC(HWND hwnd) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    return window == nullptr ? 0 : platform::OpenWindowDC(*window, false);
}

int16_t ReleaseDC(HWND hwnd, HDC hdc) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    return window != nullptr && platform::CloseWindowDC(*window, hdc, false) ? 1 : 0;
}
