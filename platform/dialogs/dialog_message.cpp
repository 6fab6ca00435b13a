// SPDX-License-Identifier: GPL-3.0-or-later
// IsDialogMessage: the dialog manager's keys, and the dispatch of everything else for the dialog;
// GetDlgItem.
#include "platform/dialogs/control_state.h"
#include "platform/dialogs/dialog_keys.h"
#include "platform/dialogs/dialog_state.h"
#include "platform/dialogs/dialogs.h"

namespace {

void SendCommand(HWND dialog, uint16_t id) {
    SendMessage(dialog, WM_COMMAND, id, MAKELPARAM(GetDlgItem(dialog, static_cast<int16_t>(id)), platform::BN_CLICKED));
}

// The keys the dialog manager takes; false for any other key, which goes to the focused control,
// and for a key the focused control asks for (WM_GETDLGCODE).
bool HandleKey(HWND dialog, WPARAM key, LPARAM lParam) {
    if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) return false;
    if (const HWND focus = GetFocus();
        focus != 0 && (SendMessage(focus, WM_GETDLGCODE, key, 0) & DLGC_WANTALLKEYS) != 0)
        return false;
    switch (key) {
    case VK_TAB: {
        const HWND next = platform::NextTabStop(platform::DialogKeyControls(dialog), GetFocus(),
                                                (lParam & platform::kKeyShiftFlag) != 0);
        if (next == 0) return true;
        SetFocus(next);
        // An edit reached by Tab has its whole text selected, so that typing replaces it.
        if (const platform::ControlState* state = platform::LookUpControl(next);
            state != nullptr && state->kind == platform::ControlKind::Edit)
            SendMessage(next, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
        return true;
    }
    case VK_RETURN:
        if (const auto command = platform::EnterCommand(platform::DialogKeyControls(dialog), GetFocus()))
            SendCommand(dialog, *command);
        return true;
    case VK_ESCAPE:
        SendCommand(dialog, IDCANCEL);
        return true;
    default:
        return false;
    }
}

bool IsDialogKeyCharacter(WPARAM character) { return character == '\t' || character == '\r' || character == 0x1B; }

}  // namespace

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (msg == nullptr || platform::LookUpDialog(dialog) == nullptr) return FALSE;
    if (platform::DialogOf(msg->hwnd) != dialog) return FALSE;
    if (msg->message == WM_KEYDOWN && HandleKey(dialog, msg->wParam, msg->lParam)) return TRUE;
    if (msg->message == WM_CHAR && IsDialogKeyCharacter(msg->wParam)) return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

HWND GetDlgItem(HWND dialog, int16_t id) {
    for (const platform::DialogControl& control : platform::DialogKeyControls(dialog))
        if (control.id == static_cast<uint16_t>(id)) return control.hwnd;
    return 0;
}
