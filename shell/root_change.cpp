// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/pedigree_table.h"
#include "platform/user/user.h"
#include "shell/commands.h"
#include "state/view_state.h"

void ShowRoot(HWND hwnd, uint16_t rin) {
    TafelOneRIN = rin;
    iFocusTafel = 1;
    SetCursor(hcurWait);
    UPDATETAFEL(TafelOneRIN);
    SetCursor(hcurArrow);
    // A window not yet shown (a database named at start) paints when it is first shown.
    if (IsWindowVisible(hwnd)) Repaint(hwnd);
    else InvalidateRect(hwnd, nullptr, TRUE);
}
