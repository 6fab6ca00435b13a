// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's help for the highlighted menu item.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// What one WM_MENUSELECT shows.
constexpr int16_t kHelpNone = 0;    // no help for the item: the box is cleared
constexpr int16_t kHelpText = 1;    // the item's help text
constexpr int16_t kHelpBanner = 2;  // the menu has closed: the banner again

// The help text of a menu command id, nullptr when it has none.
const char* MenuHelpText(UINT id);

// WM_MENUSELECT of the main window: redraws the status line; the result is 0.
LRESULT ShowMenuHelp(HWND hwnd, WPARAM wParam, LPARAM lParam);
