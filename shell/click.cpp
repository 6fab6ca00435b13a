// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "platform/user/user.h"
#include "shell/commands.h"
#include "state/view_state.h"

LRESULT ClickAncestor(HWND hwnd, LPARAM lParam) {
    const POINT pt{static_cast<int16_t>(LOWORD(static_cast<uint32_t>(lParam))),
                   static_cast<int16_t>(HIWORD(static_cast<uint32_t>(lParam)))};
    for (int n = 1; n <= iMaxShownTafel && n < TAFEL_SLOTS; ++n) {
        if (!PtInRect(&rectHitArea[n], pt)) continue;
        // The first slot that holds the point takes the click, also where bands overlap.
        if (n > 1 && TafelIndividual[n].RIN != 0) {
            ShowRoot(hwnd, TafelIndividual[n].RIN);
            NoteRootShown(hwnd);
        }
        break;
    }
    return 0;
}
