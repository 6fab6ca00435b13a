// SPDX-License-Identifier: GPL-3.0-or-later
// A print job that failed for any reason but the user's Cancel: one box says what happened and offers
// to save the page as a PDF file instead, under a name the desktop's save-file dialog asks for.
#include <cstring>
#include <string>

#include "platform/dialogs/dialogs.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"
#include "print/pdf_output.h"
#include "print/print_job.h"
#include "state/view_state.h"

namespace {

constexpr int16_t IDC_FAILURE_TEXT = 201;
constexpr DWORD kMaxPath = 4096;

const char* szFailure = "";  // the sentence the box shows
std::string szSaveError;     // why the page could not be saved

const char* FailureText(int16_t iError, bool bPrinterFound) {
    switch (iError) {
    case PE_NOPRINTER:
        return "There is no default printer.";
    case PE_NOANSWER:
        return "The print service does not answer.";
    case PE_PASSWORD:
        return "The printer needs a password, which Kinlook cannot give.";
    case PE_REFUSED:
        return "The printer refused the job.";
    default:
        return bPrinterFound ? "The printer refused the job." : "There is no default printer.";
    }
}

BOOL SaveFailedDlgProc(HWND hDlg, UINT messg, WPARAM wParam, LPARAM /*lParam*/) {
    switch (messg) {
    case WM_INITDIALOG:
        SetWindowText(GetDlgItem(hDlg, IDC_FAILURE_TEXT), szSaveError.c_str());
        return 1;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, 1);
            return 1;
        }
        return 0;
    }
    return 0;
}

// The page as it would have printed, to a file the user names.
void SavePageAsPdf(HWND hwnd) {
    char szFile[kMaxPath] = "pedigree.pdf";
    OPENFILENAME ofn{};
    ofn.hwndOwner = hwnd;
    ofn.lpstrFilter = "PDF files (*.pdf)\0*.pdf\0";
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = sizeof szFile;
    ofn.lpstrTitle = "Save the Pedigree as PDF";
    ofn.Flags = OFN_OVERWRITEPROMPT;
    ofn.lpstrDefExt = "pdf";
    if (!GetSaveFileName(&ofn)) return;

    std::string error;
    const OutputFile output = NameOutputFile(szFile, error);
    if (error.empty()) error = WritePageToOutput(output);
    if (error.empty()) return;
    szSaveError = "The page could not be saved: " + error;
    const DLGPROC lpfnDlgProc = MakeProcInstance(SaveFailedDlgProc, hInst1);
    DialogBox(hInst1, "SAVEFAILED", hwnd, lpfnDlgProc);
    FreeProcInstance(lpfnDlgProc);
}

}  // namespace

BOOL PRINTFAILEDDLGPROC(HWND hDlg, UINT messg, WPARAM wParam, LPARAM /*lParam*/) {
    switch (messg) {
    case WM_INITDIALOG:
        SetWindowText(GetDlgItem(hDlg, IDC_FAILURE_TEXT), szFailure);
        return 1;
    case WM_COMMAND:
        // Escape and the frame's close button arrive as IDCANCEL and answer No.
        if (wParam == IDYES || wParam == IDNO || wParam == IDCANCEL) {
            EndDialog(hDlg, static_cast<int16_t>(wParam == IDYES ? IDYES : IDNO));
            return 1;
        }
        return 0;
    }
    return 0;
}

void ReportPrintFailure(HWND hwnd, bool bPrinterFound) {
    szFailure = FailureText(GetPrintError(), bPrinterFound);
    const DLGPROC lpfnDlgProc = MakeProcInstance(PRINTFAILEDDLGPROC, hInst1);
    const int16_t iAnswer = DialogBox(hInst1, "PRINTFAILED", hwnd, lpfnDlgProc);
    FreeProcInstance(lpfnDlgProc);
    if (iAnswer == IDYES) SavePageAsPdf(hwnd);
}
