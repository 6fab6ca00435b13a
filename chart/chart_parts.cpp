// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_parts.h"

#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "platform/user/user.h"
#include "state/view_state.h"
#include "text/display_date.h"
#include "text/person_summary.h"

namespace {

// Turns the filled slots of the pedigree table into the list given to SetWindowParts: one item per
// shown person in slot order, then the status line. TellChartParts rebuilds the whole list, while
// TellStatusText only renames the status line, through the index the last rebuild left behind. A
// status text told before the first rebuild is therefore ignored.
const char szChartName[] = "Pedigree chart";

int16_t iStatusPart = -1;  // the status line's index among the parts told last

bool HasDate(const PAFDATE& date) { return !GetDisplayDate(0, -1, date, "").empty(); }

// The detail lines as the chart fits them, those that say something, joined by "; ".
std::string Description(int n) {
    // Date lines go in only when the stored date displays as something; place lines go in
    // untested, and the joining loop drops the empty ones.
    const TAFEL_INDIVIDUAL& slot = TafelIndividual[n];
    std::vector<const char*> lines;
    if (HasDate(slot.BirthDate)) lines.push_back(slot.DisplayBirthDate);
    lines.push_back(slot.DisplayBirthPlace);
    if (HasDate(slot.DeathDate)) lines.push_back(slot.DisplayDeathDate);
    lines.push_back(slot.DisplayDeathPlace);
    // The couple's marriage is held by the father, in the even slot.
    if (n % 2 == 0) {
        if (HasDate(slot.MarriageDate)) lines.push_back(slot.DisplayMarriageDate);
        lines.push_back(slot.DisplayMarriagePlace);
    }
    std::string text;
    for (const char* line : lines) {
        if (line[0] == '\0') continue;
        if (!text.empty()) text += "; ";
        text += line;
    }
    return text;
}

}  // namespace

void TellChartParts(HWND hwnd, const RECT* statusBox, const char* statusText) {
    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    std::vector<int> slots;
    for (int n = 1; n <= iMaxShownTafel && n < TAFEL_SLOTS; ++n) {
        if (TafelIndividual[n].RIN == 0) continue;
        slots.push_back(n);
        names.push_back(GetPersonTitle(TafelIndividual[n]));
        descriptions.push_back(Description(n));
    }
    // The parts point into the strings of names and descriptions, so both vectors must be complete
    // first: growing one later could move its strings and leave the pointers dangling.
    std::vector<WINDOWPART> parts;
    int16_t focus = -1;
    for (size_t i = 0; i < slots.size(); ++i) {
        // The focus is an index among the parts, not a slot: with slots 1, 2 and 5 filled, focused
        // slot 5 gives 2. It stays -1 when the focused slot is empty or not shown.
        if (slots[i] == iFocusTafel) focus = static_cast<int16_t>(i);
        parts.push_back(WINDOWPART{WPR_ITEM, rectHitArea[slots[i]], names[i].c_str(), descriptions[i].c_str()});
    }
    iStatusPart = static_cast<int16_t>(parts.size());
    parts.push_back(WINDOWPART{WPR_STATUSBAR, *statusBox, statusText, ""});
    SetWindowParts(hwnd, szChartName, parts.data(), static_cast<int16_t>(parts.size()), focus);
}

void TellStatusText(HWND hwnd, const char* statusText) {
    if (iStatusPart >= 0) SetWindowPartName(hwnd, iStatusPart, statusText);
}
