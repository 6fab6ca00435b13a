// The keyboard focus: one window at a time, a dialog's control or a frame.
#include "platform/dialog_backend.h"
#include "platform/dialog_focus.h"
#include "platform/user.h"

namespace {
HWND gFocus = 0;
}  // namespace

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
