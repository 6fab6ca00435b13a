// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/window_icon.h"

#include <vector>

#include "platform/user/resources.h"
#include "platform/user/user.h"

namespace platform {
namespace {
// Maps icon handles to the program's SVG resources: a handle is the icon's index in LoadedIcons
// plus 2, so 2 is the first and 4 the third. Loading the same resource again returns its earlier
// handle. Clearing the list ends the meaning of all these handles, and icons loaded afterwards are
// numbered from 2 again.
constexpr HICON kApplicationIcon = 1;
// Program icons get handles from 2 on, one per resource, kept for the whole run.
constexpr HICON kFirstProgramIcon = 2;

std::vector<const ICON_RESOURCE*>& LoadedIcons() {
    static std::vector<const ICON_RESOURCE*> icons;
    return icons;
}
}  // namespace

std::span<const uint8_t> IconSvg(HICON icon) {
    const auto& icons = LoadedIcons();
    // Handles 0 and 1 fall below the first program icon; handles past the end may date from before
    // the list was cleared.
    if (icon < kFirstProgramIcon || icon - kFirstProgramIcon >= static_cast<int>(icons.size())) return {};
    return icons[icon - kFirstProgramIcon]->svg;
}

void ForgetLoadedIcons() { LoadedIcons().clear(); }

}  // namespace platform

HICON LoadIcon(HINSTANCE instance, const char* name) {
    const auto id = reinterpret_cast<uintptr_t>(name);
    // Without an instance only the stock icon can be had. Its name is a number carried in the
    // pointer, so it is compared and not read.
    if (instance == 0) return id == IDI_APPLICATION ? platform::kApplicationIcon : 0;
    const ICON_RESOURCE* resource = FindIconResource(name);
    if (resource == nullptr) return 0;
    auto& icons = platform::LoadedIcons();
    for (size_t index = 0; index < icons.size(); ++index)
        if (icons[index] == resource) return static_cast<HICON>(platform::kFirstProgramIcon + index);
    icons.push_back(resource);
    return static_cast<HICON>(platform::kFirstProgramIcon + icons.size() - 1);
}
