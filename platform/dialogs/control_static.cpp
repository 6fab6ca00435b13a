// SPDX-License-Identifier: GPL-3.0-or-later
// The "static" class (text, left-aligned or centred) and "BorShade" (group frames and lines).
#include "platform/dialogs/control_classes.h"
#include "platform/dialogs/control_state.h"

namespace platform {

LRESULT StaticControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return CreateControl(hwnd, ControlKind::Static, lParam);
    return DefControlProc(hwnd, message, wParam, lParam);
}

LRESULT ShadeControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return CreateControl(hwnd, ControlKind::Shade, lParam);
    return DefControlProc(hwnd, message, wParam, lParam);
}

}  // namespace platform
