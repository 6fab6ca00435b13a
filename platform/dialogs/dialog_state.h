// SPDX-License-Identifier: GPL-3.0-or-later
// What the core keeps with each dialog frame, beside its window record.
#pragma once

#include <vector>

#include "platform/dialogs/dialog_keys.h"
#include "platform/user/window_table.h"

namespace platform {

struct DialogState final : WindowExtension {
    DLGPROC procedure = nullptr;
    bool modal = false;
    bool ended = false;  // EndDialog was called
    int16_t result = 0;  // the value given to EndDialog
};

// nullptr for a handle that names no dialog.
DialogState* LookUpDialog(HWND hwnd);

// Live dialogs, oldest first.
std::vector<HWND> LiveDialogs();

// The dialog's controls in template order, as the keys see them.
std::vector<DialogControl> DialogKeyControls(HWND dialog);

// The dialog that holds hwnd (hwnd itself or one of its ancestors); 0 when none does.
HWND DialogOf(HWND hwnd);

}  // namespace platform
