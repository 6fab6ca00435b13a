// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dialog_input.h"

#include "platform/dialogs/control_state.h"
#include "platform/dialogs/dialog_keys.h"
#include "platform/dialogs/dialog_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/window_input.h"

namespace platform {
namespace {

// The window and everything it lies in are enabled and not going away.
bool AcceptsInput(HWND hwnd) {
    const Window* window = LookUpWindow(hwnd);
    if (window == nullptr) return false;
    // Climbs from a child to its parent and stops after the first window that is not a child, so a
    // popup's owner is not examined. An enabled button in a disabled frame is refused.
    for (; window != nullptr; window = window->isChild() ? LookUpWindow(window->parent) : nullptr)
        if (!window->enabled || window->destroying) return false;
    return true;
}

void PostToControl(HWND control, ControlKind kind, UINT message, WPARAM wParam) {
    const ControlState* state = LookUpControl(control);
    // The kind must match because the KM_ messages have meaning only for their own class. The test
    // is made when the input is reported, not when the message is handled.
    if (state == nullptr || state->kind != kind || !AcceptsInput(control)) return;
    PostMessage(control, message, wParam, 0);
}

}  // namespace

void ReportEditText(HWND edit, std::string_view text) {
    ControlState* state = LookUpControl(edit);
    if (state == nullptr || state->kind != ControlKind::Edit || !AcceptsInput(edit)) return;
    // Only the latest text counts: the message that comes first takes it, any later one finds none.
    state->editedText = std::string(text);
    PostMessage(edit, KM_EDITED, 0, 0);
}

void ReportCharacter(HWND control, char character) {
    // Going through unsigned char prevents sign extension: byte 0xE9 arrives as 233, not as a huge
    // value. The 1 is the repeat count.
    if (AcceptsInput(control)) PostMessage(control, WM_CHAR, static_cast<unsigned char>(character), 1);
}

void ReportListClick(HWND list, int index) {
    // The list box narrows wParam back to int16_t, so an index of -1 survives the cast and is
    // ignored as having no entry.
    PostToControl(list, ControlKind::ListBox, KM_LISTCLICK, static_cast<WPARAM>(index));
}

void ReportListDoubleClick(HWND list, int index) {
    PostToControl(list, ControlKind::ListBox, KM_LISTDBLCLK, static_cast<WPARAM>(index));
}

void ReportButtonClick(HWND button) { PostToControl(button, ControlKind::PushButton, KM_BUTTONCLICK, 0); }

void ReportKey(HWND hwnd, WPARAM virtualKey, bool shift) {
    // Shift travels with the key in lParam, beside the repeat count of 1, because the message is
    // handled later.
    if (AcceptsInput(hwnd)) PostMessage(hwnd, WM_KEYDOWN, virtualKey, 1 | (shift ? kKeyShiftFlag : 0));
}

void ReportFocus(HWND hwnd) { FocusMovedByUser(hwnd); }

void ReportDialogFrameLost(HWND dialog) {
    const DialogState* state = LookUpDialog(dialog);
    if (state == nullptr || state->ended) {
        ReportFrameDestroyed(dialog);
        return;
    }
    SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(GetDlgItem(dialog, IDCANCEL), 0));
    state = LookUpDialog(dialog);
    if (state != nullptr && state->modal && !state->ended) EndDialog(dialog, IDCANCEL);
    // The modal loop waits for a message before it looks at the dialog again.
    PostMessage(0, WM_NULL, 0, 0);
}

}  // namespace platform
