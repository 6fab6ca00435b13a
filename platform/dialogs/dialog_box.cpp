// SPDX-License-Identifier: GPL-3.0-or-later
// DialogBox: a modal dialog with its own message loop while its owner is disabled; EndDialog.
#include "platform/dialogs/control_classes.h"
#include "platform/dialogs/dialog_create.h"
#include "platform/dialogs/dialog_state.h"
#include "platform/dialogs/dialogs.h"

namespace {

// Whatever ends the loop (EndDialog, the quit message, an exception), the owner is enabled again,
// the dialog destroyed and the owner given the focus back.
class ModalScope {
public:
    ModalScope(HWND dialog, HWND owner) : dialog_(dialog), owner_(owner) {
        if (owner_ != 0) ownerWasEnabled_ = EnableWindow(owner_, FALSE) == FALSE;
    }
    ~ModalScope() {
        if (owner_ != 0 && ownerWasEnabled_) EnableWindow(owner_, TRUE);
        DestroyWindow(dialog_);
        if (owner_ != 0 && IsWindow(owner_)) SetFocus(owner_);
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    HWND dialog_;
    HWND owner_;
    bool ownerWasEnabled_ = false;
};

bool Running(HWND dialog) {
    const platform::DialogState* state = platform::LookUpDialog(dialog);
    return state != nullptr && !state->ended;
}

}  // namespace

int16_t DialogBox(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC dialogProc) {
    const DIALOG_RESOURCE* dialog = FindDialogResource(templateName);
    if (dialog == nullptr) return -1;
    const HWND hwnd = platform::CreateDialogFromTemplate(instance, *dialog, owner, dialogProc, true);
    if (hwnd == 0) return -1;
    int16_t result = 0;  // a dialog that goes without EndDialog
    {
        const ModalScope scope(hwnd, owner);
        if (Running(hwnd)) ShowWindow(hwnd, SW_SHOW);
        MSG msg{};
        while (Running(hwnd)) {
            if (!GetMessage(&msg, 0, 0, 0)) {
                PostQuitMessage(static_cast<int16_t>(msg.wParam));  // the program's own loop ends too
                break;
            }
            if (!IsDialogMessage(hwnd, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
        if (const platform::DialogState* state = platform::LookUpDialog(hwnd); state != nullptr && state->ended)
            result = state->result;
    }
    return result;
}

void EndDialog(HWND dialog, int16_t result) {
    platform::DialogState* state = platform::LookUpDialog(dialog);
    if (state == nullptr) return;
    state->ended = true;
    state->result = result;
    // A modal dialog goes when its loop sees the end; a modeless one only hides.
    ShowWindow(dialog, SW_HIDE);
}

// The "bordlg" class: the frame of a dialog. Its dialog procedure sees every message first; what the
// procedure leaves (a 0 result) gets the dialog's default handling.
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
