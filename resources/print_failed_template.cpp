// SPDX-License-Identifier: GPL-3.0-or-later
// "PRINTFAILED": what went wrong with a print job, and the offer to save the page as a PDF file instead;
// "SAVEFAILED": why the page could not be saved.
#include "resources/resource_table.h"
#include "resources/template_styles.h"

namespace {
const DIALOG_ITEM PrintFailedItems[] = {
    {"static", "", 201, 8, 10, 224, 10, kCentredTextStyle},
    {"static", "Save the page as a PDF file instead?", 202, 8, 24, 224, 10, kCentredTextStyle},
    {"BorShade", "", 203, 4, 5, 232, 34, kShadeGroupStyle},
    {"BorShade", "", 204, 0, 46, 240, 2, kShadeHorizontalStyle},
    {"BorBtn", "Yes", IDYES, 76, 54, 40, 20, kControl | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"BorBtn", "No", IDNO, 124, 54, 40, 20, kButtonStyle},
};

const DIALOG_ITEM SaveFailedItems[] = {
    {"static", "", 201, 8, 10, 224, 20, kCentredTextStyle},
    {"BorShade", "", 203, 4, 5, 232, 30, kShadeGroupStyle},
    {"BorShade", "", 204, 0, 42, 240, 2, kShadeHorizontalStyle},
    {"BorBtn", "Button", IDOK, 104, 50, 32, 20, kButtonStyle},
};
}  // namespace

const DIALOG_RESOURCE PrintFailedDialogResource{"PRINTFAILED", "bordlg", "Kinlook",       0x80C80080, 40, 50,
                                                240,           80,       PrintFailedItems};
const DIALOG_RESOURCE SaveFailedDialogResource{"SAVEFAILED", "bordlg", "Kinlook", 0x80C80080,     40,
                                               50,           240,      76,        SaveFailedItems};
