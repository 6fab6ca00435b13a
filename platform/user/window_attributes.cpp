// SPDX-License-Identifier: GPL-3.0-or-later
// Showing, naming and enabling windows, and their relations.
#include "platform/user/user.h"
#include "platform/user/window_backend.h"
#include "platform/user/window_table.h"

namespace {

// Gives nullptr for a window without a frame and when no back end is installed, so callers need
// one test for both.
platform::WindowBackend* FrameBackend(const platform::Window& window) {
    return window.hasFrame ? platform::CurrentWindowBackend() : nullptr;
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int16_t cmdShow) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr) return FALSE;
    const bool wasVisible = window->visible;
    window->visible = cmdShow != SW_HIDE;
    // The back end hears only of a real change; showing a visible window again does nothing. The
    // result is the earlier visibility, not success.
    if (window->visible != wasVisible)
        if (platform::WindowBackend* backend = FrameBackend(*window)) backend->showFrame(hwnd, window->visible);
    return wasVisible ? TRUE : FALSE;
}

// SendMessage reads the procedure at each call, so the next message already reaches the new one. A
// null procedure is refused and the old one stays.
WNDPROC SubclassWindow(HWND hwnd, WNDPROC procedure) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr || procedure == nullptr) return nullptr;
    const WNDPROC previous = window->procedure;
    window->procedure = procedure;
    return previous;
}

LRESULT CallWindowProc(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The window may have been destroyed by the time a procedure hands a message on, so the handle
    // is checked again.
    return procedure != nullptr && IsWindow(hwnd) ? procedure(hwnd, message, wParam, lParam) : 0;
}

void SetWindowText(HWND hwnd, const char* text) { SendMessage(hwnd, WM_SETTEXT, 0, text); }

int16_t GetWindowText(HWND hwnd, char* buffer, int16_t size) {
    if (buffer == nullptr || size <= 0) return 0;
    // Leaves an empty string when nothing answers WM_GETTEXT, for instance for an unknown window,
    // where SendMessage returns 0.
    buffer[0] = '\0';
    return static_cast<int16_t>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), buffer));
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr) return FALSE;
    const bool wasEnabled = window->enabled;
    window->enabled = enable != FALSE;
    const bool enabled = window->enabled;
    if (enabled != wasEnabled) {
        if (platform::WindowBackend* backend = FrameBackend(*window)) backend->setFrameEnabled(hwnd, enabled);
        // Sent last, when the state is already stored: the receiver may destroy the window, so its
        // record is not used afterwards.
        SendMessage(hwnd, WM_ENABLE, enabled ? TRUE : FALSE, 0);
    }
    // The result is inverted: disabling an enabled window returns FALSE, enabling it again returns
    // TRUE.
    return wasEnabled ? FALSE : TRUE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    const platform::Window* window = platform::LookUpWindow(hwnd);
    return window != nullptr && window->enabled ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    const platform::Window* window = platform::LookUpWindow(hwnd);
    return window != nullptr && window->visible ? TRUE : FALSE;
}

BOOL IsWindow(HWND hwnd) { return platform::LookUpWindow(hwnd) != nullptr ? TRUE : FALSE; }

HWND GetParent(HWND hwnd) {
    const platform::Window* window = platform::LookUpWindow(hwnd);
    return window == nullptr ? 0 : window->parent;
}
