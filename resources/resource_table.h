// SPDX-License-Identifier: GPL-3.0-or-later
// All of the program's resources: the menu, the dialog templates and the icons.
#pragma once

#include <span>

#include "platform/user/resources.h"

const RESOURCE_TABLE* KinlookResources();

// The parts of the table, one per resource file.
extern const MENU_RESOURCE MainMenuResource;
extern const DIALOG_RESOURCE OpenDialogResource;
extern const DIALOG_RESOURCE GotoRINDialogResource;
extern const DIALOG_RESOURCE AboutDialogResource;
extern const DIALOG_RESOURCE PrintDialogResource;
extern const DIALOG_RESOURCE FindNameDialogResource;
extern const DIALOG_RESOURCE FamilyDialogResource;
extern const DIALOG_RESOURCE PrintFailedDialogResource;
extern const DIALOG_RESOURCE SaveFailedDialogResource;
std::span<const ICON_RESOURCE> KinlookIcons();  // generated from icons/*.svg
