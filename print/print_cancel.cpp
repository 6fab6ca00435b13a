// SPDX-License-Identifier: GPL-3.0-or-later
// Cancelling a print job: the printing dialog and the abort procedure that keeps messages flowing.
#include "platform/dialogs/dialogs.h"
#include "platform/user/user.h"
#include "print/print_job.h"

BOOL PRINTDLGPROC(HWND hDlg, UINT messg, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    switch (messg) {
    case WM_INITDIALOG:
        SetWindowText(hDlg, "Pedigree Print");
        EnableMenuItem(GetSystemMenu(hDlg, FALSE), SC_CLOSE, MF_GRAYED);
        return 1;

    case WM_COMMAND:  // Cancel, Enter and Escape alike
        bUserPrintAbort = 1;
        EnableWindow(GetParent(hDlg), TRUE);
        DestroyWindow(hDlg);
        hDlgPrint = 0;
        return 1;
    }
    return 0;
}

BOOL ABORTPROC(HDC /*hdcPrn*/, int16_t /*nCode*/) {
    MSG msg;
    // The flag is tested before each peek: after a cancel no further message is taken.
    while (!bUserPrintAbort && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (!hDlgPrint || !IsDialogMessage(hDlgPrint, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return !bUserPrintAbort;
}
