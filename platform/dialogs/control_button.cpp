// SPDX-License-Identifier: GPL-3.0-or-later
// The push buttons ("BorBtn", "button"): a press gives the parent WM_COMMAND with the button's id.
// Their faces follow their ids: 1 is OK, 2 is Cancel.
#include "platform/dialogs/control_classes.h"
#include "platform/dialogs/control_state.h"

namespace platform {

LRESULT ButtonControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return CreateControl(hwnd, ControlKind::PushButton, lParam);
    case KM_BUTTONCLICK:
        NotifyParent(hwnd, BN_CLICKED);
        return 0;
    default:
        return DefControlProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform
