// SPDX-License-Identifier: GPL-3.0-or-later
// What a window does with the messages its procedure leaves to the system.
#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/gdi/brush.h"
#include "platform/user/user.h"
#include "platform/user/window_backend.h"
#include "platform/user/window_table.h"

namespace {

LRESULT SetText(platform::Window& window, LPARAM lParam) {
    const auto* text = static_cast<const char*>(MessagePointer(lParam));
    window.text = text != nullptr ? text : "";
    if (window.hasFrame)
        if (platform::WindowBackend* backend = platform::CurrentWindowBackend())
            backend->setFrameTitle(window.handle, window.text);
    return TRUE;
}

// Copies as much as fits with its NUL; the number of characters copied.
LRESULT GetText(const platform::Window& window, WPARAM size, LPARAM lParam) {
    auto* buffer = static_cast<char*>(MessagePointer(lParam));
    if (buffer == nullptr || size == 0) return 0;
    const size_t count = std::min<size_t>(window.text.size(), size - 1u);
    std::memcpy(buffer, window.text.data(), count);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

// Fills the area to erase (the whole client area unless a paint names one) with the class brush.
LRESULT EraseWithClassBrush(platform::Window& window) {
    const std::optional<COLORREF> colour = platform::BrushColor(window.background);
    if (!colour || window.surface == nullptr) return 0;
    const platform::DeviceRect whole{0, 0, window.clientWidth, window.clientHeight};
    window.surface->fillRect(window.erasing.value_or(whole), *colour);
    return 1;
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr) return 0;
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return EraseWithClassBrush(*window);
    case WM_SETTEXT:
        return SetText(*window, lParam);
    case WM_GETTEXT:
        return GetText(*window, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(std::min<size_t>(window->text.size(), 0x7FFF));
    case WM_SYSCOMMAND:
        // The frame's close button and the system menu's Close arrive here; the other system
        // commands are the frame's own business.
        if (wParam == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    default:
        return 0;
    }
}
