// SPDX-License-Identifier: GPL-3.0-or-later
// Going to a person found by name: the list shows who matches the words typed so far.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/database_index.h"
#include "dialogs/dialog_procs.h"
#include "platform/win16.h"
#include "state/view_state.h"
#include "text/person_entry.h"

namespace {
// Lists the persons whose names match the typed words and makes the chosen one the root. Each
// change of the field runs ShowMatches, which searches again and rebuilds both the list box and
// FoundRINs, whose entries match the person rows by number. The field is subclassed so that the
// arrow and page keys move the list's selection while typing goes on. ChooseFound turns the
// selected row into a RIN, stores it in TafelOneRIN and ends the dialog with 1.
constexpr int16_t IDC_NAME_FIELD = 301;
constexpr int16_t IDC_PERSON_LIST = 303;
// With 512 matches the list shows 500 persons and then "... and 12 more".
constexpr size_t kMostShown = 500;
constexpr int16_t kNameLimit = 80;
constexpr int16_t kPageStep = 10;

std::vector<uint16_t> FoundRINs;  // the RIN of each person entry; the line about the rest has none
WNDPROC lpfnNameFieldProc = nullptr;

void ShowMatches(HWND hDlg) {
    char szName[kNameLimit + 1] = "";
    SendMessage(GetDlgItem(hDlg, IDC_NAME_FIELD), WM_GETTEXT, sizeof szName, szName);
    const PERSON_INDEX& index = CurrentPersonIndex();
    std::vector<uint16_t> positions;
    // The positions come in list order, so the rows need no sorting; an empty field matches
    // everyone.
    FindPersons(index, szName, positions);

    const HWND hList = GetDlgItem(hDlg, IDC_PERSON_LIST);
    // This also drops the selection, so after typing, OK takes the first match unless a row is
    // selected again.
    SendMessage(hList, LB_RESETCONTENT, 0, 0L);
    FoundRINs.clear();
    for (size_t i = 0; i < positions.size() && i < kMostShown; i++) {
        const PERSON_ENTRY& person = index.Persons[positions[i]];
        SendMessage(hList, LB_ADDSTRING, 0, GetPersonEntryText(index, person).c_str());
        FoundRINs.push_back(person.RIN);
    }
    if (positions.size() > kMostShown) {
        char szMore[80];
        snprintf(szMore, sizeof szMore, "... and %zu more: type more of the name", positions.size() - kMostShown);
        SendMessage(hList, LB_ADDSTRING, 0, szMore);
    }
    // The row about the rest appears only after 500 persons, so FoundRINs alone decides whether
    // there is anyone to go to.
    EnableWindow(GetDlgItem(hDlg, IDOK), FoundRINs.empty() ? FALSE : TRUE);
}

// Up, Down, Page Up and Page Down in the field move the selection of the list.
void MoveInList(HWND hDlg, WPARAM key) {
    if (FoundRINs.empty()) return;
    const HWND hList = GetDlgItem(hDlg, IDC_PERSON_LIST);
    const int last = static_cast<int>(FoundRINs.size()) - 1;
    const int current = static_cast<int16_t>(SendMessage(hList, LB_GETCURSEL, 0, 0L));
    int wanted = current;
    // Without a selection current is -1: Down goes to row 0 and Page Down to row 9, while both
    // upward keys give a negative row that is clamped to 0.
    if (key == VK_DOWN) wanted = current < 0 ? 0 : current + 1;
    if (key == VK_UP) wanted = current - 1;
    if (key == VK_NEXT) wanted = current < 0 ? kPageStep - 1 : current + kPageStep;
    if (key == VK_PRIOR) wanted = current - kPageStep;
    // The clamp stops at the last person, before the row about the rest: with 500 persons, Page
    // Down from row 495 wants 505 and gets 499.
    SendMessage(hList, LB_SETCURSEL, static_cast<WPARAM>(std::clamp(wanted, 0, last)), 0L);
}

// Takes only the four list keys from the field and passes everything else to the procedure it
// replaced, which does the editing.
LRESULT NAMEFIELDPROC(HWND hwnd, UINT messg, WPARAM wParam, LPARAM lParam) {
    if (messg == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT)) {
        MoveInList(GetParent(hwnd), wParam);
        return 0;
    }
    return CallWindowProc(lpfnNameFieldProc, hwnd, messg, wParam, lParam);
}

// The selected person, or the first when no person is selected.
void ChooseFound(HWND hDlg, bool selectedOnly) {
    int selected = static_cast<int16_t>(SendMessage(GetDlgItem(hDlg, IDC_PERSON_LIST), LB_GETCURSEL, 0, 0L));
    // The row about the rest has number FoundRINs.size(), so it counts as no person here.
    if (selected < 0 || selected >= static_cast<int>(FoundRINs.size())) {
        // A double click must hit a person; OK goes on to the first match instead.
        if (selectedOnly) return;
        selected = 0;
    }
    // Needed after the fallback to row 0, which does not exist when nothing matched.
    if (FoundRINs.empty()) return;
    TafelOneRIN = FoundRINs[static_cast<size_t>(selected)];
    EndDialog(hDlg, 1);
}

}  // namespace

BOOL FINDNAMEDLGPROC(HWND hDlg, UINT messg, WPARAM wParam, LPARAM lParam) {
    switch (messg) {
    case WM_INITDIALOG: {
        const HWND hField = GetDlgItem(hDlg, IDC_NAME_FIELD);
        // Keeps the text within the buffer of ShowMatches, which has room for 80 characters and
        // the ending 0.
        SendMessage(hField, EM_LIMITTEXT, kNameLimit, 0L);
        SendMessage(hField, WM_SETTEXT, 0, "");
        // The former procedure is kept because NAMEFIELDPROC hands on to it.
        lpfnNameFieldProc = SubclassWindow(hField, NAMEFIELDPROC);
        // Fills the list before anything is typed: the first 500 persons of the database.
        ShowMatches(hDlg);
        return 1;
    }

    case WM_COMMAND: {
        const WORD wNotify = HIWORD(static_cast<DWORD>(lParam));
        switch (wParam) {
        case IDOK:
            ChooseFound(hDlg, false);
            break;
        case IDCANCEL:
            EndDialog(hDlg, 0);
            break;
        case IDC_NAME_FIELD:
            if (wNotify == EN_CHANGE) ShowMatches(hDlg);
            break;
        case IDC_PERSON_LIST:
            if (wNotify == LBN_DBLCLK) ChooseFound(hDlg, true);
            break;
        default:
            break;
        }
        return 1;
    }

    default:
        return 0;
    }
}
