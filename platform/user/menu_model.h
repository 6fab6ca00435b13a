// SPDX-License-Identifier: GPL-3.0-or-later
// The core's menus: a window's menu bar loaded from a resource, its popups, and its system menu.
// Back ends read them to build their menu bars; items are addressed by (menu, position) there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

namespace platform {

struct MenuItem {
    UINT flags = 0;    // MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_DISABLED
    UINT id = 0;       // command id; 0 for popups and separators
    std::string text;  // '&' marks the mnemonic, "&&" is a plain '&'
    HMENU popup = 0;   // the popup an MF_POPUP item opens
};

struct Menu {
    HMENU handle = 0;
    HMENU parent = 0;  // the menu holding this popup; 0 for a menu bar or system menu
    HWND owner = 0;    // the window of a menu bar or system menu
    bool system = false;
    std::vector<MenuItem> items;
};

// nullptr for handles of no live menu.
Menu* LookUpMenu(HMENU menu);
// A menu bar made from the named menu resource; 0 when there is none.
HMENU CreateMenuFromResource(const char* name);
// The standard system menu for a frame of that style.
HMENU CreateSystemMenu(DWORD style);
// Frees a menu and its popups.
void DestroyMenuTree(HMENU menu);
// The menu bar or system menu that holds `menu` at any depth (itself when it is one); nullptr for none.
Menu* RootMenu(HMENU menu);
// The window whose menu bar or system menu holds `menu`, at any depth; 0 for none.
HWND MenuOwner(HMENU menu);
// The item with that command id in `menu` or its popups, with the menu that holds it.
MenuItem* FindMenuCommand(HMENU menu, UINT id, HMENU* holder = nullptr);
MenuItem* MenuItemAt(HMENU menu, int position);
size_t LiveMenuCount();

}  // namespace platform

// Menu texts: '&' marks the mnemonic (the next character, shown underlined), "&&" is a plain '&'.
namespace platform {

// The text as shown, without the marks.
std::string MenuLabel(std::string_view text);
// The mnemonic character as written, or '\0' when the text has none.
char MenuMnemonic(std::string_view text);

}  // namespace platform
