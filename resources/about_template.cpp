// SPDX-License-Identifier: GPL-3.0-or-later
// "ABOUT": the program's name, version and notes.
#include "resources/resource_table.h"
#include "resources/template_styles.h"

namespace {
const DIALOG_ITEM AboutItems[] = {
    {"static", "Kinlook for Windows", 1002, 24, 12, 120, 10, kCentredTextStyle},
    {"static", "Version 1.0", 1003, 22, 24, 124, 9, kCentredTextStyle},
    {"static", "", 1004, 24, 33, 120, 9, kCentredTextStyle},
    {"static", "For more information,", 1005, 24, 42, 120, 9, kCentredTextStyle},
    {"static", "see /usr/share/doc/kinlook/", 1006, 24, 51, 120, 9, kCentredTextStyle},
    {"BorShade", "", 1007, 0, 88, 168, 2, kShadeHorizontalStyle},
    {"BorBtn", "Button", 1, 68, 96, 32, 20, kButtonStyle},
    {"BorShade", "", 1008, 14, 9, 139, 70, kShadeGroupStyle},
    // The user guide's full path does not fit one line: its name stands on the next.
    {"static", "readme.txt.gz", 1009, 24, 60, 120, 9, kCentredTextStyle},
};
}  // namespace

// The style is WS_POPUP, WS_CAPTION, WS_SYSMENU and DS_MODALFRAME; WS_VISIBLE is not among them.
const DIALOG_RESOURCE AboutDialogResource{"ABOUT", "bordlg", "About...", 0x80C80080, 78, 52, 168, 123, AboutItems};
