// SPDX-License-Identifier: GPL-3.0-or-later
// The chart from the keyboard. The focused slot moves to a parent, the child, or the nearest shown
// person above or below in the same column; Return or Space makes its person the root as a click on
// its band does; Ctrl+C copies the person as one line. A move to an empty or unshown slot does
// nothing. The focus mark is drawn from the first of these keys on.
#include <string>

#include "data/pedigree_table.h"
#include "platform/user/user.h"
#include "shell/commands.h"
#include "state/view_state.h"
#include "text/person_summary.h"

namespace {

bool HeldDown(WPARAM virtualKey) { return GetKeyState(static_cast<int16_t>(virtualKey)) < 0; }

bool ShownPerson(int n) { return n >= 1 && n <= iMaxShownTafel && TafelIndividual[n].RIN != 0; }

// The first slot of n's generation and the first of the next.
int ColumnStart(int n) {
    int start = 1;
    while (start * 2 <= n) start *= 2;
    return start;
}

// The nearest shown person of n's column in the direction step (-1 up, +1 down); n when none.
int NearestInColumn(int n, int step) {
    const int start = ColumnStart(n);
    for (int m = n + step; m >= start && m < 2 * start; m += step)
        if (ShownPerson(m)) return m;
    return n;
}

void CopyPerson(HWND hwnd, int n) {
    if (!ShownPerson(n)) return;
    const std::string line = GetPersonSummary(TafelIndividual[n]);
    if (!OpenClipboard(hwnd)) return;
    EmptyClipboard();
    SetClipboardData(CF_TEXT, line.c_str());
    CloseClipboard();
}

}  // namespace

LRESULT ChartKey(HWND hwnd, WPARAM wParam) {
    const bool shift = HeldDown(VK_SHIFT);
    const bool control = HeldDown(VK_CONTROL);
    int target = iFocusTafel;
    switch (wParam) {
    case VK_RIGHT:
        if (control) return 0;
        target = shift ? 2 * iFocusTafel + 1 : 2 * iFocusTafel;
        break;
    case VK_LEFT:
        if (control || shift) return 0;
        target = iFocusTafel / 2;
        break;
    case VK_UP:
    case VK_DOWN:
        if (control || shift) return 0;
        target = NearestInColumn(iFocusTafel, wParam == VK_UP ? -1 : 1);
        break;
    case VK_HOME:
        if (control || shift) return 0;
        target = 1;
        break;
    case VK_RETURN:
    case VK_SPACE:
        if (control || shift) return 0;
        break;
    case 'C':
        if (!control || shift) return 0;
        CopyPerson(hwnd, iFocusTafel);
        break;
    default:
        return 0;
    }

    if ((wParam == VK_RETURN || wParam == VK_SPACE) && iFocusTafel > 1 && ShownPerson(iFocusTafel)) {
        // As a click on the band: the root's own band does nothing.
        bFocusShown = 1;
        ShowRoot(hwnd, TafelIndividual[iFocusTafel].RIN);
        NoteRootShown(hwnd);
        return 0;
    }
    const bool moved = target != iFocusTafel && ShownPerson(target);
    if (moved) iFocusTafel = static_cast<int16_t>(target);
    if (moved || bFocusShown == 0) {
        bFocusShown = 1;
        Repaint(hwnd);
    }
    return 0;
}
