// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/window_table.h"

#include <algorithm>

#include "platform/user/user_handles.h"

namespace platform {
namespace {
// Owns every window record, in creation order, while other code names windows by handle. Each
// record is allocated separately, so its address stays the same when the vector grows or shrinks,
// and a Window pointer holds until RemoveWindow takes that window.
std::vector<std::unique_ptr<Window>>& Windows() {
    static std::vector<std::unique_ptr<Window>> windows;
    return windows;
}
}  // namespace

Window* LookUpWindow(HWND hwnd) {
    if (hwnd == 0) return nullptr;
    for (const auto& window : Windows())
        if (window->handle == hwnd) return window.get();
    return nullptr;
}

// When no handle is to be had, the record is freed together with the argument and the table stays
// unchanged.
Window* AddWindow(std::unique_ptr<Window> window) {
    const HANDLE handle = AllocateUserHandle();
    if (handle == 0) return nullptr;
    window->handle = handle;
    Windows().push_back(std::move(window));
    return Windows().back().get();
}

void RemoveWindow(HWND hwnd) {
    auto& windows = Windows();
    const auto found =
        std::find_if(windows.begin(), windows.end(), [hwnd](const auto& window) { return window->handle == hwnd; });
    if (found == windows.end()) return;
    // Destroy the record before anyone can reuse its handle.
    std::unique_ptr<Window> gone = std::move(*found);
    // The emptied slot is erased before the record is destroyed, so lookups never meet a null
    // entry.
    windows.erase(found);
    gone.reset();
    ReleaseUserHandle(hwnd);
}

// A window counts as within itself. The climb follows parent only from child windows, so an owned
// dialog is not within its owner.
bool IsWindowWithin(HWND hwnd, HWND ancestor) {
    for (const Window* window = LookUpWindow(hwnd); window != nullptr;) {
        if (window->handle == ancestor) return true;
        if (!window->isChild()) return false;
        window = LookUpWindow(window->parent);
    }
    return false;
}

// Returns a copy, so callers may destroy windows while looping; they must look each handle up
// again if earlier steps can remove windows.
std::vector<HWND> WindowsInCreationOrder() {
    std::vector<HWND> handles;
    handles.reserve(Windows().size());
    for (const auto& window : Windows()) handles.push_back(window->handle);
    return handles;
}

size_t LiveWindowCount() { return Windows().size(); }

}  // namespace platform
