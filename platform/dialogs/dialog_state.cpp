// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dialog_state.h"

#include "platform/dialogs/control_state.h"
#include "platform/dialogs/dialogs.h"

namespace platform {

// Answers questions about dialogs from the window table. A window counts as a dialog when its
// extension is a DialogState, and LiveDialogs and DialogOf both rest on that test. Nothing is
// cached here, so each call sees the table as it is at that moment.
DialogState* LookUpDialog(HWND hwnd) {
    Window* window = LookUpWindow(hwnd);
    return window != nullptr ? dynamic_cast<DialogState*>(window->extension.get()) : nullptr;
}

std::vector<HWND> LiveDialogs() {
    std::vector<HWND> dialogs;
    for (const HWND hwnd : WindowsInCreationOrder())
        if (LookUpDialog(hwnd) != nullptr) dialogs.push_back(hwnd);
    return dialogs;
}

std::vector<DialogControl> DialogKeyControls(HWND dialog) {
    std::vector<DialogControl> controls;
    for (const HWND hwnd : WindowsInCreationOrder()) {
        const Window* window = LookUpWindow(hwnd);
        if (window == nullptr || !window->isChild() || window->parent != dialog) continue;
        const ControlState* state = LookUpControl(hwnd);
        const bool pushButton = state != nullptr && state->kind == ControlKind::PushButton;
        // The low four style bits hold a button's type as a number, so they are compared whole and
        // not tested as flags. The kind is checked first because other control classes give those
        // bits other meanings.
        controls.push_back(DialogControl{
            .hwnd = hwnd,
            .id = window->id,
            .tabStop = (window->style & WS_TABSTOP) != 0,
            .enabled = window->enabled,
            .visible = window->visible,
            .pushButton = pushButton,
            .defaultPushButton = pushButton && (window->style & 0x0F) == BS_DEFPUSHBUTTON,
        });
    }
    return controls;
}

HWND DialogOf(HWND hwnd) {
    for (const Window* window = LookUpWindow(hwnd); window != nullptr; window = LookUpWindow(window->parent)) {
        if (LookUpDialog(window->handle) != nullptr) return window->handle;
        // A window that is not a child ends the climb, even if its parent field names a dialog.
        if (!window->isChild()) return 0;
    }
    return 0;
}

}  // namespace platform
