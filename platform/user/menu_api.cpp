// SPDX-License-Identifier: GPL-3.0-or-later
// Menu calls of the program: items are found by command id (or by position with MF_BYPOSITION).
#include "platform/user/menu_model.h"
#include "platform/user/user.h"
#include "platform/user/window_backend.h"
#include "platform/user/window_table.h"

namespace {

// By position only the menu's own items count, while a command id is also sought in its popups. A
// position too large for int turns negative and is refused by MenuItemAt.
platform::MenuItem* FindItem(HMENU menu, UINT item, UINT flags) {
    if ((flags & MF_BYPOSITION) != 0) return platform::MenuItemAt(menu, static_cast<int>(item));
    return platform::FindMenuCommand(menu, item, nullptr);
}

// The owner is recorded on the root menu, so a change in a nested popup still reaches the right
// window. Without a back end or a frame, the model alone changes.
void ShowMenuChange(HMENU menu) {
    platform::WindowBackend* backend = platform::CurrentWindowBackend();
    const HWND owner = platform::MenuOwner(menu);
    const platform::Window* window = platform::LookUpWindow(owner);
    if (backend != nullptr && window != nullptr && window->hasFrame) backend->menuChanged(owner);
}

}  // namespace

HMENU GetMenu(HWND hwnd) {
    const platform::Window* window = platform::LookUpWindow(hwnd);
    return window == nullptr ? 0 : window->menu;
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr || window->systemMenu == 0) return 0;
    if (revert == FALSE) return window->systemMenu;
    // Reverting brings back the standard items and states, and returns no menu.
    platform::DestroyMenuTree(window->systemMenu);
    // The old handle is dead from here on; callers must fetch the new one. It is 0 when no handle
    // is left.
    window->systemMenu = platform::CreateSystemMenu(window->style);
    // A new menu has no owner, and ShowMenuChange finds the window through it, so this must come
    // first.
    if (platform::Menu* menu = platform::LookUpMenu(window->systemMenu)) menu->owner = hwnd;
    ShowMenuChange(window->systemMenu);
    return 0;
}

// `check` carries both the new state and the MF_BYPOSITION choice. Returns the previous MF_CHECKED
// bit, or -1 when there is no such item, so 0 means "was unchecked".
BOOL CheckMenuItem(HMENU menu, UINT id, UINT check) {
    platform::MenuItem* item = FindItem(menu, id, check);
    if (item == nullptr) return -1;
    const UINT previous = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    // The back end is told only of a real change; checking a checked item again costs no update.
    if (previous != (item->flags & MF_CHECKED)) ShowMenuChange(menu);
    return static_cast<BOOL>(previous);
}

BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable) {
    platform::MenuItem* item = FindItem(menu, id, enable);
    if (item == nullptr) return -1;
    constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED;
    const UINT previous = item->flags & kStateFlags;
    // Both state bits are replaced together: a greyed item given neither bit becomes enabled, and
    // the call returns MF_GRAYED. Other flags, such as the check mark, stay.
    item->flags = (item->flags & ~kStateFlags) | (enable & kStateFlags);
    if (previous != (item->flags & kStateFlags)) ShowMenuChange(menu);
    return static_cast<BOOL>(previous);
}
