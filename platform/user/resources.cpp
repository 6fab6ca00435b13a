// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/resources.h"

#include <strings.h>

#include <cstdint>

namespace {
// The table is not copied, so it must outlive every lookup. While this is null, each Find function
// returns nullptr.
const RESOURCE_TABLE* gResources = nullptr;

template <typename Resource>
const Resource* FindByName(std::span<const Resource> resources, const char* name) {
    // Numeric resource ids (below 65536) name no resource of this table.
    if (reinterpret_cast<uintptr_t>(name) < 0x10000) return nullptr;
    // The first match wins when names repeat, and entries without a name are skipped. The result
    // points into the registered table, so callers do not own it.
    for (const Resource& resource : resources)
        if (resource.name != nullptr && strcasecmp(resource.name, name) == 0) return &resource;
    return nullptr;
}
}  // namespace

// A second call replaces the earlier table instead of adding to it.
void RegisterResources(const RESOURCE_TABLE* table) { gResources = table; }

const MENU_RESOURCE* FindMenuResource(const char* name) {
    return gResources ? FindByName(gResources->menus, name) : nullptr;
}

const DIALOG_RESOURCE* FindDialogResource(const char* name) {
    return gResources ? FindByName(gResources->dialogs, name) : nullptr;
}

const ICON_RESOURCE* FindIconResource(const char* name) {
    return gResources ? FindByName(gResources->icons, name) : nullptr;
}
