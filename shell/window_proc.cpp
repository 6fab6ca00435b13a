// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_paint.h"
#include "chart/menu_help.h"
#include "dialogs/dialog_procs.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"
#include "shell/commands.h"
#include "shell/kinlook.h"
#include "state/view_state.h"

namespace {

// Sets up the main window once when WM_CREATE arrives and sends its later messages to the code
// that handles them. OnCreate stores the instance first, because both MakeProcInstance calls take
// it, and leaves the dialog procedures and cursors in the shared view state. It also brings the
// menu marks in line with the starting mode. Messages without a case go on to DefWindowProc.
LRESULT OnCreate(HWND hwnd, LPARAM lParam) {
    const CREATESTRUCT* create = CreateStructFromParam(lParam);
    hInst1 = create != nullptr ? create->hInstance : 0;
    lpfnAboutDlgProc = MakeProcInstance(ABOUTDLGPROC, hInst1);
    lpfnOpenDlgProc = MakeProcInstance(OPENDLGPROC, hInst1);
    hcurArrow = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
    hcurWait = LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT));
    // The marks show the mode in force: four fixed generations until the user chooses.
    const HMENU hMenu = GetMenu(hwnd);
    CheckMenuItem(hMenu, kCmdGenerations4, MF_CHECKED);
    EnableMenuItem(hMenu, kCmdGoToPrimary, MF_GRAYED);
    EnableMenuItem(hMenu, kCmdGoToRIN, MF_GRAYED);
    // Relies on the ids from kCmdGoToName to kCmdGoForward being consecutive: a command numbered
    // between them would start greyed too.
    for (WPARAM id = kCmdGoToName; id <= kCmdGoForward; ++id) EnableMenuItem(hMenu, id, MF_GRAYED);
    return 0;
}

}  // namespace

LRESULT WINDOWPROC(HWND hwnd, UINT messg, WPARAM wParam, LPARAM lParam) {
    switch (messg) {
    case WM_CREATE:
        return OnCreate(hwnd, lParam);
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        return PaintChart(hwnd);
    case WM_COMMAND:
        return DoCommand(hwnd, wParam);
    case WM_MENUSELECT:
        return ShowMenuHelp(hwnd, wParam, lParam);
    case WM_LBUTTONDOWN:
        return ClickAncestor(hwnd, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (HistoryKey(hwnd, messg, wParam)) return 0;
        if (messg == WM_KEYDOWN) return ChartKey(hwnd, wParam);
        // A system key that the history does not take must get here, or Alt combinations such as
        // Alt+F4 would stop working.
        return DefWindowProc(hwnd, messg, wParam, lParam);
    default:
        return DefWindowProc(hwnd, messg, wParam, lParam);
    }
}
