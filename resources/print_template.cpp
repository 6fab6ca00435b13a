// SPDX-License-Identifier: GPL-3.0-or-later
// "PRINT": the modeless dialog that offers to cancel a print job.
#include "resources/resource_table.h"
#include "resources/template_styles.h"

namespace {
const DIALOG_ITEM PrintItems[] = {
    {"static", "Now Printing...", 102, 43, 8, 52, 11, kCentredTextStyle},
    {"BorBtn", "Button", 2, 53, 33, 32, 20, kButtonStyle},
    {"BorShade", "", 103, 0, 26, 139, 2, kShadeHorizontalStyle},
    {"BorShade", "", 104, 26, 5, 87, 15, kShadeGroupStyle},
};
}  // namespace

const DIALOG_RESOURCE PrintDialogResource{"PRINT", "bordlg",  "Now printing the pedigree", 0x90C80080, 87, 59, 139,
                                          59,      PrintItems};
