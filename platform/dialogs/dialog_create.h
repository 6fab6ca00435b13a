// SPDX-License-Identifier: GPL-3.0-or-later
// Making a dialog from its template: the frame, its controls in template order, WM_INITDIALOG.
#pragma once

#include "platform/user/resources.h"
#include "platform/win_types.h"

namespace platform {

// The dialog, not yet shown, after its WM_INITDIALOG; 0 when the frame or a control cannot be made.
HWND CreateDialogFromTemplate(HINSTANCE instance, const DIALOG_RESOURCE& dialog, HWND owner, DLGPROC procedure,
                              bool modal);

}  // namespace platform
