// SPDX-License-Identifier: GPL-3.0-or-later
// "FIND_NAME": a person found by the words of the name typed, chosen from the list of matches.
#include "resources/resource_table.h"
#include "resources/template_styles.h"

namespace {
const DIALOG_ITEM FindNameItems[] = {
    {"static", "Name:", 302, 8, 10, 26, 8, kTextStyle},
    {"edit", "EDIT", 301, 36, 8, 168, 12, kEditStyle},
    {"static", "Persons:", 304, 8, 26, 60, 8, kTextStyle},
    {"listbox", "LISTBOX", 303, 8, 36, 284, 112, kListStyle},
    {"BorShade", "", 305, 0, 154, 300, 2, kShadeHorizontalStyle},
    {"BorBtn", "Button", 1, 96, 160, 32, 20, kButtonStyle},
    {"BorBtn", "Button", 2, 172, 160, 32, 20, kButtonStyle},
};
}  // namespace

const DIALOG_RESOURCE FindNameDialogResource{
    "FIND_NAME", "bordlg", "Go to a person by name:", 0x80C80080, 20, 30, 300, 186, FindNameItems};
