// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_table.h"

const RESOURCE_TABLE* KinlookResources() {
    // Built on first use: the parts live in other files, whose initialisation order is unknown here.
    static const MENU_RESOURCE menus[] = {MainMenuResource};
    static const DIALOG_RESOURCE dialogs[] = {OpenDialogResource,        GotoRINDialogResource,   AboutDialogResource,
                                              PrintDialogResource,       FindNameDialogResource,  FamilyDialogResource,
                                              PrintFailedDialogResource, SaveFailedDialogResource};
    static const RESOURCE_TABLE table{menus, dialogs, KinlookIcons()};
    return &table;
}
