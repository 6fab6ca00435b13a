// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/dialogs/test_templates.h"

namespace {

// Builds one constant resource table of four dialog templates and hands out its address. The
// control lists feed the dialog list and that feeds the table, so each array is defined before the
// one that names it.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

const DIALOG_ITEM kFormItems[] = {
    {"edit", "start", kEditId, 10, 8, 40, 12, kChild | WS_BORDER | WS_TABSTOP},
    {"static", "Label:", kTextId, 4, 10, 20, 8, kChild | SS_CENTER},
    {"listbox", "LISTBOX", kListId, 10, 24, 60, 40,
     kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY},
    {"BorBtn", "Button", IDOK, 80, 8, 32, 20, kChild | WS_TABSTOP},
    {"BorBtn", "Button", IDCANCEL, 80, 32, 32, 20, kChild | WS_TABSTOP},
    {"BorShade", "", kLineId, 0, 70, 120, 2, kChild | 2},
};
const DIALOG_ITEM kBrokenItems[] = {{"nosuchclass", "", 5, 0, 0, 10, 10, kChild}};

// The first two entries share one control list, so a change to kFormItems alters both.
const DIALOG_RESOURCE kDialogs[] = {
    {"FORM", "bordlg", "Form", kDialogStyle, 20, 10, 120, 80, kFormItems},
    {"VISIBLEFORM", "bordlg", "Shown form", kDialogStyle | WS_VISIBLE, 20, 10, 120, 80, kFormItems},
    {"EMPTY", "bordlg", "Empty", kDialogStyle, 0, 0, 40, 20, {}},
    {"BROKEN", "bordlg", "Broken", kDialogStyle, 0, 0, 40, 20, kBrokenItems},
};
const RESOURCE_TABLE kTable{{}, kDialogs, {}};

}  // namespace

// The table has static storage: the pointer stays valid throughout a test, and callers must not
// free it.
const RESOURCE_TABLE* DialogTestResources() { return &kTable; }
