// SPDX-License-Identifier: GPL-3.0-or-later
// "OPEN": choosing the directory of a database.
#include "resources/resource_table.h"
#include "resources/template_styles.h"

namespace {
// Both list boxes combine WS_CHILD, WS_VISIBLE, WS_BORDER, WS_VSCROLL, LBS_SORT and LBS_NOTIFY;
// only the second, id 202, adds WS_TABSTOP. Each sits inside its own group shade: 74 + 72 = 146
// stays within 71 + 78 = 149.
const DIALOG_ITEM OpenItems[] = {
    {"edit", "(Directory text)", 201, 43, 14, 103, 12, kEditStyle},
    {"listbox", "LISTBOX", 200, 6, 54, 58, 88, 0x50A00003},
    {"listbox", "LISTBOX", 202, 74, 54, 72, 88, 0x50A10003},
    {"static", "Directory:", 204, 7, 16, 36, 10, kTextStyle},
    {"static", "Data Files:", 206, 7, 44, 52, 8, kTextStyle},
    {"static", "Directories:", 207, 77, 44, 40, 8, kTextStyle},
    {"BorShade", "", 203, 154, 0, 2, 148, kShadeVerticalStyle},
    {"BorBtn", "Button", 1, 161, 33, 32, 20, kButtonStyle},
    {"BorBtn", "Button", 2, 161, 88, 32, 20, kButtonStyle},
    {"BorShade", "", 205, 3, 42, 64, 103, kShadeGroupStyle},
    {"BorShade", "", 208, 71, 42, 78, 103, kShadeGroupStyle},
    {"BorShade", "", 209, 3, 12, 146, 16, kShadeGroupStyle},
};
}  // namespace

// The vertical shade repeats the height of 148 to divide the lists from the buttons.
const DIALOG_RESOURCE OpenDialogResource{
    "OPEN", "bordlg", "Select a directory containing a PAF database", 0x80C80080, 61, 44, 199, 148, OpenItems};
