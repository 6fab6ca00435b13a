// The "bordlg" class: the frame of a dialog. Its dialog procedure sees every message first; what the
// procedure leaves (a 0 result) gets the dialog's default handling.
#include "platform/control_classes.h"
#include "platform/dialog_state.h"
#include "platform/user.h"

namespace platform {

LRESULT DialogFrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const DialogState* state = LookUpDialog(hwnd); state != nullptr && state->procedure != nullptr) {
        // The procedure may end or destroy the dialog: nothing of its state is used after the call.
        const DLGPROC procedure = state->procedure;
        if (const BOOL handled = procedure(hwnd, message, wParam, lParam)) return handled;
    }
    switch (message) {
    case WM_CLOSE:
        // The frame's close (offered only while the system menu's Close is enabled) is Cancel.
        SendMessage(hwnd, WM_COMMAND, IDCANCEL, MAKELPARAM(GetDlgItem(hwnd, IDCANCEL), 0));
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform
