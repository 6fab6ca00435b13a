// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its texts are all in its template.
#include "dialogs/dialog_procs.h"
#include "platform/win16.h"

BOOL ABOUTDLGPROC(HWND hdlg, UINT messg, WPARAM wParam, LPARAM) {
    switch (messg) {
    case WM_INITDIALOG:
        return 1;
    case WM_COMMAND:
        // Escape and the frame's close button arrive as IDCANCEL and close the box as OK does.
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hdlg, 1);
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}
