// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/menu_model.h"

#include <algorithm>
#include <memory>
#include <span>

#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "platform/user/user_handles.h"

namespace platform {
namespace {

// Owns every menu, bars and popups alike, in one flat list; the tree exists only through handles.
// Holding pointers keeps a Menu at its address while the list grows.
std::vector<std::unique_ptr<Menu>>& Menus() {
    static std::vector<std::unique_ptr<Menu>> menus;
    return menus;
}

// The result stays valid until DestroyMenuTree removes the menu. When no handle is left, nothing
// is stored.
Menu* NewMenu(HMENU parent) {
    const HANDLE handle = AllocateUserHandle();
    if (handle == 0) return nullptr;
    auto menu = std::make_unique<Menu>();
    menu->handle = handle;
    menu->parent = parent;
    Menus().push_back(std::move(menu));
    return Menus().back().get();
}

// The kept state of a resource entry; MF_END only marks where a level ends.
constexpr UINT kKeptFlags = MF_POPUP | MF_SEPARATOR | MF_CHECKED | MF_GRAYED | MF_DISABLED;

// Reads one level of entries from `next` until an entry flagged MF_END or the end of the resource.
// Returns false when no handle was left for a popup.
bool ReadLevel(HMENU handle, std::span<const MENU_ENTRY> entries, size_t& next) {
    // The resource is a flat list in which a popup's entries directly follow it; `next` is shared
    // by all levels, so the caller resumes where the popup's level ended. For File, Open, Exit
    // (MF_END), Help (MF_END), About (MF_END), the bar gets File and Help, and the recursion takes
    // the others.
    while (next < entries.size()) {
        const MENU_ENTRY& entry = entries[next++];
        MenuItem item;
        item.flags = entry.flags & kKeptFlags;
        // Popups and separators carry no command, so their id is cleared.
        item.id = (entry.flags & (MF_POPUP | MF_SEPARATOR)) != 0 ? 0 : entry.id;
        if ((entry.flags & MF_SEPARATOR) == 0 && entry.text != nullptr) item.text = entry.text;
        if ((entry.flags & MF_POPUP) != 0) {
            Menu* popup = NewMenu(handle);
            if (popup == nullptr) return false;
            item.popup = popup->handle;
            if (!ReadLevel(popup->handle, entries, next)) return false;
        }
        LookUpMenu(handle)->items.push_back(std::move(item));
        // Tested only after the popup's own level has been read, since a popup that ends its level
        // still has entries following it.
        if ((entry.flags & MF_END) != 0) break;
    }
    return true;
}

MenuItem Command(UINT id, const char* text, UINT flags = 0) { return MenuItem{flags, id, text, 0}; }
MenuItem Separator() { return MenuItem{MF_SEPARATOR, 0, "", 0}; }

}  // namespace

// A linear search; 0 and handles of destroyed menus give nullptr, which callers rely on to detect
// stale handles.
Menu* LookUpMenu(HMENU menu) {
    if (menu == 0) return nullptr;
    for (const auto& entry : Menus())
        if (entry->handle == menu) return entry.get();
    return nullptr;
}

HMENU CreateMenuFromResource(const char* name) {
    const MENU_RESOURCE* resource = FindMenuResource(name);
    if (resource == nullptr) return 0;
    Menu* bar = NewMenu(0);
    if (bar == nullptr) return 0;
    const HMENU handle = bar->handle;
    size_t next = 0;
    if (!ReadLevel(handle, resource->entries, next)) {
        DestroyMenuTree(handle);
        return 0;
    }
    return handle;
}

HMENU CreateSystemMenu(DWORD style) {
    Menu* menu = NewMenu(0);
    if (menu == nullptr) return 0;
    menu->system = true;
    auto& items = menu->items;
    // Any one of the three styles brings Restore, but Size, Minimize and Maximize each need their
    // own. A WS_POPUP window with none of them gets just Move, a separator and Close.
    const bool sizable = (style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
    // A window shown at its normal size has nothing to restore.
    if (sizable) items.push_back(Command(SC_RESTORE, "&Restore", MF_GRAYED));
    items.push_back(Command(SC_MOVE, "&Move"));
    if ((style & WS_THICKFRAME) != 0) items.push_back(Command(SC_SIZE, "&Size"));
    if ((style & WS_MINIMIZEBOX) != 0) items.push_back(Command(SC_MINIMIZE, "Mi&nimize"));
    if ((style & WS_MAXIMIZEBOX) != 0) items.push_back(Command(SC_MAXIMIZE, "Ma&ximize"));
    items.push_back(Separator());
    items.push_back(Command(SC_CLOSE, "&Close"));
    if ((style & WS_POPUP) == 0) {
        items.push_back(Separator());
        items.push_back(Command(SC_TASKLIST, "S&witch To..."));
    }
    return menu->handle;
}

// Popups go first, then the menu itself. An unknown handle does nothing, so destroying twice is
// harmless as long as the handle has not been given out again.
void DestroyMenuTree(HMENU handle) {
    Menu* menu = LookUpMenu(handle);
    if (menu == nullptr) return;
    std::vector<HMENU> popups;
    for (const MenuItem& item : menu->items)
        if (item.popup != 0) popups.push_back(item.popup);
    for (const HMENU popup : popups) DestroyMenuTree(popup);
    auto& menus = Menus();
    // This frees the Menu, so `menu` must not be used below; `handle` is a copy and stays good.
    menus.erase(
        std::remove_if(menus.begin(), menus.end(), [handle](const auto& entry) { return entry->handle == handle; }),
        menus.end());
    ReleaseUserHandle(handle);
}

// Climbs the parent handles until a menu without a parent; nullptr when the handle or one on the
// way up is unknown.
Menu* RootMenu(HMENU handle) {
    for (Menu* menu = LookUpMenu(handle); menu != nullptr; menu = LookUpMenu(menu->parent))
        if (menu->parent == 0) return menu;
    return nullptr;
}

HWND MenuOwner(HMENU handle) {
    const Menu* root = RootMenu(handle);
    return root == nullptr ? 0 : root->owner;
}

// Searches depth first in item order, so the first of several items with the same id wins. The
// pointer refers into the menu's item list and is good only until that list changes or the menu is
// destroyed.
MenuItem* FindMenuCommand(HMENU handle, UINT id, HMENU* holder) {
    Menu* menu = LookUpMenu(handle);
    if (menu == nullptr) return nullptr;
    for (MenuItem& item : menu->items) {
        // An item that opens a popup is never a match itself: its id is 0, and only its contents
        // are searched.
        if (item.popup != 0) {
            if (MenuItem* found = FindMenuCommand(item.popup, id, holder)) return found;
        } else if ((item.flags & MF_SEPARATOR) == 0 && item.id == id) {
            // The innermost menu holding the item, not the one the search began with.
            if (holder != nullptr) *holder = handle;
            return &item;
        }
    }
    return nullptr;
}

// Separators count as positions; one out of range gives nullptr.
MenuItem* MenuItemAt(HMENU handle, int position) {
    Menu* menu = LookUpMenu(handle);
    if (menu == nullptr || position < 0 || position >= static_cast<int>(menu->items.size())) return nullptr;
    return &menu->items[static_cast<size_t>(position)];
}

size_t LiveMenuCount() { return Menus().size(); }

}  // namespace platform

namespace platform {

std::string MenuLabel(std::string_view text) {
    std::string label;
    label.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps what follows, so "&Print" gives "Print" and "A && B" gives "A &
        // B".
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        else if (text[i] == '&') break;  // a lone mark at the end marks nothing
        label += text[i];
    }
    return label;
}

// In "&&&File" the first pair is skipped as a plain '&' and the third mark gives 'F'. The loop
// stops one short of the end, so a trailing mark is never read past.
char MenuMnemonic(std::string_view text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1];
        ++i;  // "&&" is a plain '&'
    }
    return '\0';
}

}  // namespace platform
