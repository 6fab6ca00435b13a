// SPDX-License-Identifier: GPL-3.0-or-later
// The family of the root: parents, each marriage with its spouse, date, place and children, and the
// siblings. Any of them can be made the root.
#include <string>
#include <vector>

#include "data/database_index.h"
#include "dialogs/dialog_procs.h"
#include "platform/win16.h"
#include "state/view_state.h"
#include "text/display_date.h"
#include "text/display_place_name.h"
#include "text/person_entry.h"

namespace {
// Fills a list box with the relatives of the person in TafelOneRIN and lets the user make one of
// them the new root. FillFamily adds the rows through AddLine, which records a RIN for each in
// FamilyRINs; SelectedPerson later uses the selected row number to look that RIN up. The two must
// therefore stay in step, row for row. Choosing a person stores the RIN in TafelOneRIN and ends
// the dialog with 1, while Cancel leaves the root as it was.
constexpr int16_t IDC_FAMILY_LIST = 401;
constexpr int16_t IDC_FAMILY_LABEL = 402;
constexpr int16_t kNotMeasured = -1;  // the texts are shown whole: nothing is fitted or measured

std::vector<uint16_t> FamilyRINs;  // the RIN of each entry, 0 for a line that is no person

// The one place that adds a row, so that row i of the list belongs to FamilyRINs[i]. A list box
// that sorted its rows would break this.
void AddLine(HWND hList, const std::string& text, uint16_t rin) {
    SendMessage(hList, LB_ADDSTRING, 0, text.c_str());
    FamilyRINs.push_back(rin);
}

// A missing person still gets a row, with RIN 0, which SelectedPerson refuses.
void AddPerson(HWND hList, const PERSON_INDEX& index, const char* role, uint16_t rin) {
    AddLine(hList, std::string(role) + (rin != 0 ? GetPersonEntryTextOfRIN(index, rin) : "not recorded"), rin);
}

// "Married: 12 Mar 1870, Ashford, Kent, England", the date and place as the chart writes them.
std::string MarriageLine(const PERSON_INDEX& index, const FAMILY_MARRIAGE& m) {
    const std::string date = GetDisplayDate(0, kNotMeasured, m.MarriageDate, "");
    std::string levels[PLACE_LEVELS];
    // The copy into a string adds the ending 0 that c_str() needs below: a text of 16 bytes is
    // stored without one.
    for (uint16_t k = 0; k < PLACE_LEVELS; k++) levels[k] = NameText(index, m.MarriagePlace[k]);
    const std::string place = GetDisplayPlaceName(0, kNotMeasured, levels[0].c_str(), levels[1].c_str(),
                                                  levels[2].c_str(), levels[3].c_str());
    // An empty result tells FillFamily to add no row.
    if (date.empty() && place.empty()) return {};
    return "      Married: " + date + (!date.empty() && !place.empty() ? ", " : "") + place;
}

// Runs once for each dialog, at its start: it does not empty the list box, so a second call would
// leave old rows in front that FamilyRINs no longer counts.
void FillFamily(HWND hDlg) {
    const PERSON_INDEX& index = CurrentPersonIndex();
    const PERSON_FAMILY family = CurrentPersonFamily(TafelOneRIN);
    SetWindowText(GetDlgItem(hDlg, IDC_FAMILY_LABEL),
                  ("Family of " + GetPersonEntryTextOfRIN(index, TafelOneRIN) + ":").c_str());
    const HWND hList = GetDlgItem(hDlg, IDC_FAMILY_LIST);
    // The vector outlives the dialog and still holds the rows of the last one.
    FamilyRINs.clear();
    // Without a parents' marriage there is one row; with one there are two, either of which may
    // read "not recorded".
    if (family.ParentsMRIN == 0) {
        AddLine(hList, "Parents: not recorded", 0);
    } else {
        AddPerson(hList, index, "Father: ", family.Father);
        AddPerson(hList, index, "Mother: ", family.Mother);
    }
    if (family.Marriages.empty()) AddLine(hList, "Marriages: none recorded", 0);
    for (const FAMILY_MARRIAGE& m : family.Marriages) {
        AddPerson(hList, index, "Spouse: ", m.Spouse);
        if (const std::string married = MarriageLine(index, m); !married.empty()) AddLine(hList, married, 0);
        for (uint16_t child : m.Children) AddPerson(hList, index, "      Child: ", child);
    }
    for (uint16_t sibling : family.Siblings) AddPerson(hList, index, "Sibling: ", sibling);
}

int SelectedPerson(HWND hDlg) {
    // The cast to 16 bits keeps the -1 for no selection negative, even if it comes back as 65535.
    const int selected = static_cast<int16_t>(SendMessage(GetDlgItem(hDlg, IDC_FAMILY_LIST), LB_GETCURSEL, 0, 0L));
    if (selected < 0 || selected >= static_cast<int>(FamilyRINs.size())) return -1;
    // Returns the row, not the RIN; a row such as "Marriages: none recorded" counts as no
    // selection.
    return FamilyRINs[static_cast<size_t>(selected)] != 0 ? selected : -1;
}

void EnableChoice(HWND hDlg) { EnableWindow(GetDlgItem(hDlg, IDOK), SelectedPerson(hDlg) >= 0 ? TRUE : FALSE); }

void ChooseSelected(HWND hDlg) {
    const int selected = SelectedPerson(hDlg);
    // A double click can land on a row that is no person, whatever the state of the OK button; the
    // dialog then stays open.
    if (selected < 0) return;
    TafelOneRIN = FamilyRINs[static_cast<size_t>(selected)];
    EndDialog(hDlg, 1);
}

}  // namespace

BOOL FAMILYDLGPROC(HWND hDlg, UINT messg, WPARAM wParam, LPARAM lParam) {
    switch (messg) {
    case WM_INITDIALOG: {
        FillFamily(hDlg);
        // The first person is selected, so that Enter goes to them; the list has the focus.
        for (size_t i = 0; i < FamilyRINs.size(); i++) {
            if (FamilyRINs[i] == 0) continue;
            SendMessage(GetDlgItem(hDlg, IDC_FAMILY_LIST), LB_SETCURSEL, static_cast<WPARAM>(i), 0L);
            break;
        }
        // Setting the selection from code sends no LBN_SELCHANGE, so the button is set here. It
        // stays disabled if no row is a person.
        EnableChoice(hDlg);
        return 1;
    }

    case WM_COMMAND: {
        // The notification code is in the high word of lParam, the control's id in wParam.
        const WORD wNotify = HIWORD(static_cast<DWORD>(lParam));
        switch (wParam) {
        case IDOK:
            ChooseSelected(hDlg);
            break;
        case IDCANCEL:
            EndDialog(hDlg, 0);
            break;
        case IDC_FAMILY_LIST:
            if (wNotify == LBN_SELCHANGE) EnableChoice(hDlg);
            if (wNotify == LBN_DBLCLK) ChooseSelected(hDlg);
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
