// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar of the main window. In the resource no item is checked or greyed: the window's
// creation sets the marks.
#include "resources/resource_names.h"
#include "resources/resource_table.h"

namespace {
const MENU_ENTRY MainMenuEntries[] = {
    {MF_POPUP, 0, "&Project"},
    {0, 10, "&Open..."},
    {MF_SEPARATOR, 0, nullptr},
    {0, 18, "&About..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_END, 19, "&Exit"},
    {MF_POPUP, 0, "&GoTo"},
    {0, 26, "&Primary"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 21, "&RIN"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 200, "&Name..."},
    {0, 201, "&Family..."},
    {MF_SEPARATOR, 0, nullptr},
    {0, 202, "&Back"},
    {MF_END, 203, "F&orward"},
    {MF_POPUP, 0, "&Print"},
    {MF_END, 71, "&Pedigree"},
    {MF_POPUP | MF_END, 0, "&Generations"},
    {0, 101, "&Auto"},
    {0, 102, "&2"},
    {0, 103, "&3"},
    {0, 104, "&4"},
    {0, 105, "&5"},
    {MF_END, 106, "&6"},
};
}  // namespace

const MENU_RESOURCE MainMenuResource{szMainMenuName, MainMenuEntries};
