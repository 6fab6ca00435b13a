// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar of the main window. In the resource no item is checked or greyed: the window's
// creation sets the marks.
#include "resources/resource_ids.h"
#include "resources/resource_names.h"
#include "resources/resource_table.h"

namespace {
const MENU_ENTRY MainMenuEntries[] = {
    {MF_POPUP, 0, "&Project"},
    {0, kCmdOpen, "&Open..."},
    {MF_SEPARATOR, 0, nullptr},
    {0, kCmdAbout, "&About..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_END, kCmdExit, "&Exit"},
    {MF_POPUP, 0, "&GoTo"},
    {0, kCmdGoToPrimary, "&Primary"},
    {MF_SEPARATOR, 0, nullptr},
    {0, kCmdGoToRIN, "&RIN"},
    {MF_SEPARATOR, 0, nullptr},
    {0, kCmdGoToName, "&Name..."},
    {0, kCmdGoToFamily, "&Family..."},
    {MF_SEPARATOR, 0, nullptr},
    {0, kCmdGoBack, "&Back"},
    {MF_END, kCmdGoForward, "F&orward"},
    {MF_POPUP, 0, "&Print"},
    {MF_END, kCmdPrint, "&Pedigree"},
    {MF_POPUP | MF_END, 0, "&Generations"},
    {0, kCmdGenerationsAuto, "&Auto"},
    {0, kCmdGenerations2, "&2"},
    {0, kCmdGenerations3, "&3"},
    {0, kCmdGenerations4, "&4"},
    {0, kCmdGenerations5, "&5"},
    {MF_END, kCmdGenerations6, "&6"},
};
}  // namespace

const MENU_RESOURCE MainMenuResource{szMainMenuName, MainMenuEntries};
