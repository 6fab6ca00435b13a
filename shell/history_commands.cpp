// SPDX-License-Identifier: GPL-3.0-or-later
// Back and Forward through the roots shown, from the GoTo menu and from the keys Backspace,
// Alt+Left and Alt+Right; the items are grey while there is nothing to go to.
#include "data/pedigree_table.h"
#include "platform/user/user.h"
#include "shell/commands.h"
#include "shell/root_history.h"
#include "state/view_state.h"

namespace {

void ShowHistoryItems(HWND hwnd) {
    const HMENU hMenu = GetMenu(hwnd);
    EnableMenuItem(hMenu, kCmdGoBack, CanGoBack() ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(hMenu, kCmdGoForward, CanGoForward() ? MF_ENABLED : MF_GRAYED);
}

void ShowHistoryRoot(HWND hwnd, uint16_t rin) {
    if (rin == 0) return;
    ShowRoot(hwnd, rin);
    ShowHistoryItems(hwnd);
}

}  // namespace

void StartHistory(HWND hwnd) {
    StartRootHistory(TafelOneRIN);
    ShowHistoryItems(hwnd);
}

void NoteRootShown(HWND hwnd) {
    RememberRoot(TafelOneRIN);
    ShowHistoryItems(hwnd);
}

void GoBackInHistory(HWND hwnd) { ShowHistoryRoot(hwnd, GoBack()); }
void GoForwardInHistory(HWND hwnd) { ShowHistoryRoot(hwnd, GoForward()); }

BOOL HistoryKey(HWND hwnd, UINT messg, WPARAM wParam) {
    if ((messg == WM_KEYDOWN && wParam == VK_BACK) || (messg == WM_SYSKEYDOWN && wParam == VK_LEFT)) {
        GoBackInHistory(hwnd);
        return TRUE;
    }
    if (messg == WM_SYSKEYDOWN && wParam == VK_RIGHT) {
        GoForwardInHistory(hwnd);
        return TRUE;
    }
    return FALSE;
}
