// SPDX-License-Identifier: GPL-3.0-or-later
// Resources that a program hands to the platform: menus, dialog templates and icons,
// found by name without regard to case, as compiled resources are.
#pragma once

#include <cstdint>
#include <span>

#include "platform/win_types.h"

// One menu entry. A popup's entries follow it and end with an entry flagged MF_END.
constexpr UINT MF_END = 0x0080;

struct MENU_ENTRY {
    UINT flags;  // MF_POPUP, MF_SEPARATOR, MF_END, MF_CHECKED, MF_GRAYED
    UINT id;     // command id; 0 for popups and separators
    const char* text;
};

struct MENU_RESOURCE {
    const char* name;
    std::span<const MENU_ENTRY> entries;
};

// One control of a dialog template, in dialog units.
struct DIALOG_ITEM {
    const char* className;  // "edit", "static", "listbox", "button", "BorBtn", "BorShade"
    const char* text;
    int16_t id;
    int16_t x, y, cx, cy;
    DWORD style;
    // What screen readers call the control; nullptr: the text of the label beside or above it.
    const char* accessibleName = nullptr;
};

struct DIALOG_RESOURCE {
    const char* name;
    const char* className;  // "bordlg"
    const char* caption;
    DWORD style;
    int16_t x, y, cx, cy;
    std::span<const DIALOG_ITEM> items;
};

struct ICON_RESOURCE {
    const char* name;
    std::span<const uint8_t> svg;  // the image as SVG bytes
};

struct RESOURCE_TABLE {
    std::span<const MENU_RESOURCE> menus;
    std::span<const DIALOG_RESOURCE> dialogs;
    std::span<const ICON_RESOURCE> icons;
};

// The program registers its table once, before it creates its first window.
void RegisterResources(const RESOURCE_TABLE* table);
const MENU_RESOURCE* FindMenuResource(const char* name);
const DIALOG_RESOURCE* FindDialogResource(const char* name);
const ICON_RESOURCE* FindIconResource(const char* name);
