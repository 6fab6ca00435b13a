// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commands.h"

#include "data/pedigree_table.h"
#include "dialogs/dialog_procs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"
#include "print/print_job.h"
#include "state/view_state.h"

namespace {

// Carries out the main menu's commands. DoCommand maps each id to an action; those that choose a
// new root get it from a dialog through TafelOneRIN or pass it directly, then call ShowRoot and
// NoteRootShown in that order. The generation commands store the choice in the shared view state,
// move the check mark and repaint.
void CheckGenerations(HWND hwnd, WPARAM chosen) {
    const HMENU hMenu = GetMenu(hwnd);
    // The loop relies on the ids running from 101 to 106 without a gap; a gap would pass unrelated
    // ids to CheckMenuItem.
    for (WPARAM id = kCmdGenerationsAuto; id <= kCmdGenerations6; ++id)
        CheckMenuItem(hMenu, id, id == chosen ? MF_CHECKED : MF_UNCHECKED);
}

void GoToRIN(HWND hwnd) {
    lpfnGotoRINDlgProc = MakeProcInstance(GOTORINDLGPROC, hInst1);
    // The dialog has stored the chosen RIN in TafelOneRIN.
    if (DialogBox(hInst1, "GOTO_RIN", hwnd, lpfnGotoRINDlgProc) == 1) {
        ShowRoot(hwnd, TafelOneRIN);
        NoteRootShown(hwnd);
    }
    FreeProcInstance(lpfnGotoRINDlgProc);
}

// Name... and Family...: dialogs that, like Go-to-RIN, leave the chosen person in TafelOneRIN.
void GoToChosenPerson(HWND hwnd, const char* lpszTemplate, DLGPROC lpfnDlgProc) {
    if (DialogBox(hInst1, lpszTemplate, hwnd, lpfnDlgProc) != 1) return;
    ShowRoot(hwnd, TafelOneRIN);
    NoteRootShown(hwnd);
}

}  // namespace

void Repaint(HWND hwnd) {
    // Invalidated first, so that the paint sent next finds the whole client area marked for
    // drawing.
    InvalidateRect(hwnd, nullptr, TRUE);
    SendMessage(hwnd, WM_PAINT, 0, 0);
}

LRESULT DoCommand(HWND hwnd, WPARAM wParam) {
    switch (wParam) {
    case kCmdOpen:
        OpenDatabase(hwnd);
        break;
    case kCmdAbout:
        DialogBox(hInst1, "ABOUT", hwnd, lpfnAboutDlgProc);
        break;
    case kCmdExit:
        SendMessage(hwnd, WM_CLOSE, 0, 0);
        break;
    case kCmdGoToRIN:
        GoToRIN(hwnd);
        break;
    case kCmdGoToPrimary:
        // NoteRootShown records TafelOneRIN, which ShowRoot sets to 1 here; in the opposite order
        // the former root would be noted.
        ShowRoot(hwnd, 1);
        NoteRootShown(hwnd);
        break;
    case kCmdGoToName:
        GoToChosenPerson(hwnd, "FIND_NAME", FINDNAMEDLGPROC);
        break;
    case kCmdGoToFamily:
        GoToChosenPerson(hwnd, "FAMILY", FAMILYDLGPROC);
        break;
    case kCmdGoBack:
        GoBackInHistory(hwnd);
        break;
    case kCmdGoForward:
        GoForwardInHistory(hwnd);
        break;
    case kCmdPrint:
        return PrintPedigree(hwnd);
    case kCmdGenerationsAuto:
        iGenerations = 0;
        iGenerationsAuto = 1;
        CheckGenerations(hwnd, wParam);
        Repaint(hwnd);
        break;
    default:
        if (wParam >= kCmdGenerations2 && wParam <= kCmdGenerations6) {
            iPreviousGenerations = iGenerations;
            // The id carries the number: 104 - 100 gives 4 generations. The range test above keeps
            // the result within 2 to 6.
            iGenerations = static_cast<int16_t>(wParam - 100);
            iGenerationsAuto = 0;
            CheckGenerations(hwnd, wParam);
            Repaint(hwnd);
        }
        break;
    }
    return 0;
}
