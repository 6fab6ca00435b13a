// SPDX-License-Identifier: GPL-3.0-or-later
// Print, Pedigree: one page on the default printer while a modeless dialog offers Cancel.
#include "print/print_job.h"

#include "platform/dialogs/dialogs.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"
#include "print/print_page.h"
#include "state/view_state.h"

HWND hDlgPrint = 0;
int16_t bUserPrintAbort = 0;

namespace {
const char szMessage[13] = "PAF Pedigree";  // the document name, sent without its NUL
}

int16_t PrintPedigree(HWND hwnd) {
    int16_t bError = 0;
    const HDC hdcPrn = GetPrinterDC();
    if (hdcPrn == 0) {
        ReportPrintFailure(hwnd, false);
        return 1;
    }

    EnableWindow(hwnd, FALSE);
    const int16_t xPage = GetDeviceCaps(hdcPrn, HORZRES);
    const int16_t yPage = GetDeviceCaps(hdcPrn, VERTRES);
    bUserPrintAbort = 0;

    const DLGPROC lpfnPrintDlgProc = MakeProcInstance(PRINTDLGPROC, hInst1);
    hDlgPrint = CreateDialog(hInst1, "PRINT", hwnd, lpfnPrintDlgProc);
    const ABORTPROC_FN lpfnAbortProc = MakeProcInstance(ABORTPROC, hInst1);
    Escape(hdcPrn, SETABORTPROC, 0, reinterpret_cast<const void*>(lpfnAbortProc), nullptr);

    if (Escape(hdcPrn, STARTDOC, 12, szMessage, nullptr) > 0) {
        PageGDICalls(hdcPrn, xPage, yPage);
        if (Escape(hdcPrn, NEWFRAME, 0, nullptr, nullptr) > 0) Escape(hdcPrn, ENDDOC, 0, nullptr, nullptr);
        else bError = 1;
    } else {
        bError = 1;
    }

    // After a cancel the dialog has already enabled the main window and destroyed itself.
    if (!bUserPrintAbort) {
        EnableWindow(hwnd, TRUE);
        DestroyWindow(hDlgPrint);
    }
    FreeProcInstance(lpfnPrintDlgProc);
    FreeProcInstance(lpfnAbortProc);
    DeleteDC(hdcPrn);

    if (bError && !bUserPrintAbort) ReportPrintFailure(hwnd, true);
    return (bError || bUserPrintAbort) ? 1 : 0;
}
