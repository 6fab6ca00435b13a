// SPDX-License-Identifier: GPL-3.0-or-later
// "FAMILY": the parents, marriages, children and siblings of the root, any of whom can be chosen.
#include "resources/resource_table.h"
#include "resources/template_styles.h"

namespace {
const DIALOG_ITEM FamilyItems[] = {
    {"static", "Family:", 402, 8, 8, 284, 8, kTextStyle},
    {"listbox", "LISTBOX", 401, 8, 18, 284, 130, kListStyle},
    {"BorShade", "", 403, 0, 154, 300, 2, kShadeHorizontalStyle},
    {"BorBtn", "Button", 1, 96, 160, 32, 20, kButtonStyle},
    {"BorBtn", "Button", 2, 172, 160, 32, 20, kButtonStyle},
};
}  // namespace

const DIALOG_RESOURCE FamilyDialogResource{"FAMILY", "bordlg", "Family", 0x80C80080, 20, 30, 300, 186, FamilyItems};
