// SPDX-License-Identifier: GPL-3.0-or-later
// "GOTO_RIN": the RIN of the person to put first.
#include "resources/resource_table.h"
#include "resources/template_styles.h"

namespace {
// Button ids 1 and 2 are IDOK and IDCANCEL. The last shade, x 35 to 101 and y 13 to 34, encloses
// the label and the edit field.
const DIALOG_ITEM GotoRINItems[] = {
    {"edit", "EDIT", 101, 59, 18, 34, 11, kEditStyle},
    {"static", "RIN:", 102, 43, 20, 15, 8, kTextStyle},
    {"BorShade", "", 103, 0, 42, 137, 2, kShadeHorizontalStyle},
    {"BorShade", "", 104, 35, 13, 66, 21, kShadeGroupStyle},
    {"BorBtn", "Button", 1, 21, 48, 32, 20, kButtonStyle},
    {"BorBtn", "Button", 2, 83, 48, 32, 20, kButtonStyle},
};
}  // namespace

// The width of 137 is repeated in the horizontal shade, so change both together.
const DIALOG_RESOURCE GotoRINDialogResource{"GOTO_RIN", "bordlg", "Go to any RIN:", 0x80C80080, 78, 62,
                                            137,        73,       GotoRINItems};
