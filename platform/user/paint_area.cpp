// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/paint_area.h"

#include <algorithm>

#include "platform/user/user.h"

namespace platform {
namespace {

// Right and bottom edges lie just outside the area, so equal edges hold no pixel. Edges that cross
// after clipping count as empty too.
bool IsEmpty(const DeviceRect& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

bool Contains(const DeviceRect& outer, const DeviceRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

DeviceRect ToDeviceRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Takes `cut` off the invalid rectangle where that leaves a rectangle: a whole band along one side.
void Subtract(InvalidArea& invalid, const DeviceRect& cut) {
    DeviceRect& rect = invalid.rect;
    // Nothing is left to paint, so the whole record is reset, and a pending erase request goes
    // with it.
    if (Contains(cut, rect)) {
        invalid = InvalidArea{};
        return;
    }
    // One rectangle can only lose a full band at an edge. From {0,0,100,80}, a cut of {0,0,100,30}
    // spans the width and moves top to 30. A corner cut such as {0,0,50,30}, or a band through the
    // middle, changes nothing: the area may stay larger than what is really invalid, but valid
    // pixels are never traded for missed ones.
    const bool spansWidth = cut.left <= rect.left && cut.right >= rect.right;
    const bool spansHeight = cut.top <= rect.top && cut.bottom >= rect.bottom;
    if (spansWidth && cut.top <= rect.top && cut.bottom > rect.top) rect.top = cut.bottom;
    else if (spansWidth && cut.bottom >= rect.bottom && cut.top < rect.bottom) rect.bottom = cut.top;
    else if (spansHeight && cut.left <= rect.left && cut.right > rect.left) rect.left = cut.right;
    else if (spansHeight && cut.right >= rect.right && cut.left < rect.right) rect.right = cut.left;
    if (IsEmpty(rect)) invalid = InvalidArea{};
}

}  // namespace

void AddInvalidArea(Window& window, DeviceRect area, bool erase) {
    // In a 200 by 100 client area, {-10,20,50,150} becomes {0,20,50,100}.
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, window.clientWidth);
    area.bottom = std::min(area.bottom, window.clientHeight);
    // An area wholly outside the client leaves the record as it was, and its erase request is
    // dropped as well.
    if (IsEmpty(area)) return;
    InvalidArea& invalid = window.invalid;
    if (!invalid.any) {
        invalid.rect = area;
    } else {
        // The union is a bounding box: {0,0,10,10} and {90,90,100,100} give {0,0,100,100}, so
        // pixels between the two are repainted as well.
        invalid.rect.left = std::min(invalid.rect.left, area.left);
        invalid.rect.top = std::min(invalid.rect.top, area.top);
        invalid.rect.right = std::max(invalid.rect.right, area.right);
        invalid.rect.bottom = std::max(invalid.rect.bottom, area.bottom);
    }
    invalid.any = true;
    // Once asked for, the erase sticks until the record is reset; a later call without it does not
    // take it back.
    invalid.erase = invalid.erase || erase;
}

void InvalidateWholeClient(Window& window, bool erase) {
    AddInvalidArea(window, DeviceRect{0, 0, window.clientWidth, window.clientHeight}, erase);
}

HWND WindowNeedingPaint(HWND within) {
    for (const HWND hwnd : WindowsInCreationOrder()) {
        const Window* window = LookUpWindow(hwnd);
        // Child windows are native controls: only windows with a client surface are painted here.
        if (window->surface == nullptr || !window->visible || !window->invalid.any) continue;
        // The search changes nothing, so a visible window is found again on each call until its
        // area is validated.
        if (within == 0 || IsWindowWithin(hwnd, within)) return hwnd;
    }
    return 0;
}

}  // namespace platform

// Only marks the area; the painting comes later, through the message loop or UpdateWindow.
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr) return;
    if (rect == nullptr) platform::InvalidateWholeClient(*window, erase != FALSE);
    else platform::AddInvalidArea(*window, platform::ToDeviceRect(*rect), erase != FALSE);
}

void ValidateRect(HWND hwnd, const RECT* rect) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr || !window->invalid.any) return;
    if (rect == nullptr) window->invalid = platform::InvalidArea{};
    else platform::Subtract(window->invalid, platform::ToDeviceRect(*rect));
}

void UpdateWindow(HWND hwnd) {
    const platform::Window* window = platform::LookUpWindow(hwnd);
    // Goes straight to the window procedure, past any posted messages, and returns when it is
    // done. The area is not cleared here: that is left to the procedure, through BeginPaint or
    // ValidateRect.
    if (window != nullptr && window->visible && window->invalid.any) SendMessage(hwnd, WM_PAINT, 0, 0);
}
