// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dialog_keys.h"

#include "platform/dialogs/dialog_backend.h"
#include "platform/dialogs/dialogs.h"

namespace platform {
namespace {

// Decides where Tab goes and which command Enter gives from a snapshot of a dialog's controls, and
// keeps the one focus handle. The key functions read only what is passed to them and change
// nothing, so the caller applies their answer, as HandleKey does with SetFocus or a WM_COMMAND.
// SetFocus tells the back end of a change, while FocusMovedByUser only records it.
bool TakesFocus(const DialogControl& control) { return control.tabStop && control.enabled && control.visible; }

const DialogControl* FindByHandle(std::span<const DialogControl> controls, HWND hwnd) {
    for (const DialogControl& control : controls)
        if (control.hwnd == hwnd) return &control;
    return nullptr;
}

}  // namespace

HWND FirstTabStop(std::span<const DialogControl> controls) {
    for (const DialogControl& control : controls)
        if (TakesFocus(control)) return control.hwnd;
    return 0;
}

HWND NextTabStop(std::span<const DialogControl> controls, HWND current, bool backward) {
    const int n = static_cast<int>(controls.size());
    int from = -1;
    for (int i = 0; i < n; ++i)
        if (controls[static_cast<size_t>(i)].hwnd == current) from = i;
    if (from < 0) from = backward ? 0 : n - 1;  // so that the first step lands on the first (last) control
    // Running up to n reaches the starting control again as the last candidate, so a lone tab stop
    // follows itself. With no controls the loop is never entered, which also avoids a remainder by
    // zero.
    for (int step = 1; step <= n; ++step) {
        // In C++ the remainder of a negative number is not positive, hence the second + n: with n
        // = 4, from = 0 and step = 1, -1 % 4 is -1, and adding 4 gives index 3.
        const int index = backward ? ((from - step) % n + n) % n : (from + step) % n;
        if (TakesFocus(controls[static_cast<size_t>(index)])) return controls[static_cast<size_t>(index)].hwnd;
    }
    return 0;
}

uint16_t DefaultCommandId(std::span<const DialogControl> controls) {
    for (const DialogControl& control : controls)
        if (control.defaultPushButton) return control.id;
    return IDOK;
}

std::optional<uint16_t> EnterCommand(std::span<const DialogControl> controls, HWND focus) {
    if (const DialogControl* focused = FindByHandle(controls, focus);
        focused != nullptr && focused->pushButton && focused->enabled)
        return focused->id;
    const uint16_t id = DefaultCommandId(controls);
    for (const DialogControl& control : controls)
        if (control.id == id && !control.enabled) return std::nullopt;
    return id;
}

}  // namespace platform

// The keyboard focus: one window at a time, a dialog's control or a frame.
namespace {
HWND gFocus = 0;
}  // namespace

// The check on each read makes a focus window that has since been destroyed count as no focus.
HWND GetFocus() { return IsWindow(gFocus) ? gFocus : 0; }

HWND SetFocus(HWND hwnd) {
    const HWND previous = GetFocus();
    if (hwnd != 0 && !IsWindow(hwnd)) return 0;
    gFocus = hwnd;
    if (platform::ControlBackend* backend = platform::CurrentControlBackend()) backend->setFocus(hwnd);
    return previous;
}

namespace platform {

void FocusMovedByUser(HWND hwnd) {
    if (hwnd == 0 || IsWindow(hwnd)) gFocus = hwnd;
}

}  // namespace platform
