// SPDX-License-Identifier: GPL-3.0-or-later
// The print command: the default printer, the printing dialog with its Cancel, and the abort procedure.
#pragma once

#include "platform/win_types.h"

extern HWND hDlgPrint;           // the printing dialog of the running job; 0 once it cancelled itself
extern int16_t bUserPrintAbort;  // 1 once the user cancelled the running job

// A DC on the profile's default printer, 0 when there is none.
HDC GetPrinterDC();

// Print, Pedigree: prints one page on the default printer. 1 when there was no printer, the job
// failed or the user cancelled it; 0 after a complete job. A failure is reported (ReportPrintFailure).
int16_t PrintPedigree(HWND hwnd);

// After Print, Pedigree failed, not by the user's Cancel: says why in a box that offers to save the page
// as a PDF file instead, and saves it where the user says. bPrinterFound: the job reached a printer.
void ReportPrintFailure(HWND hwnd, bool bPrinterFound);

BOOL PRINTDLGPROC(HWND hDlg, UINT messg, WPARAM wParam, LPARAM lParam);
BOOL ABORTPROC(HDC hdcPrn, int16_t nCode);
BOOL PRINTFAILEDDLGPROC(HWND hDlg, UINT messg, WPARAM wParam, LPARAM lParam);
