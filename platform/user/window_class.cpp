// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/window_class.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/user/user.h"
#include "platform/user/window_table.h"

namespace platform {
namespace {
// Keeps the registered window classes in one process-wide vector, searched from the front by name
// without regard to case. Registering copies the caller's strings into a new entry, and creating a
// window copies what it needs out of that entry. Pointers and iterators into the vector hold only
// until the next registration or removal.
std::vector<WindowClass>& Classes() {
    static std::vector<WindowClass> classes;
    return classes;
}

auto FindClassEntry(const char* name) {
    return std::find_if(Classes().begin(), Classes().end(),
                        [name](const WindowClass& entry) { return strcasecmp(entry.name.c_str(), name) == 0; });
}
}  // namespace

// The pointer is only compared, never read, so ids can be tested too: 0xFFFF is an id, 0x10000
// counts as text, and null counts as an id.
bool IsTextName(const char* name) { return reinterpret_cast<uintptr_t>(name) >= 0x10000; }

const WindowClass* FindWindowClass(const char* name) {
    if (!IsTextName(name)) return nullptr;
    const auto found = FindClassEntry(name);
    return found == Classes().end() ? nullptr : &*found;
}

void UnregisterAllClasses() { Classes().clear(); }

}  // namespace platform

BOOL RegisterClass(const WNDCLASS* wndClass) {
    if (wndClass == nullptr || !platform::IsTextName(wndClass->lpszClassName) || wndClass->lpfnWndProc == nullptr)
        return 0;
    // The first character may be read only because IsTextName has already ruled out null and
    // numeric ids. A name differing only in case from a registered one is a duplicate and is
    // refused.
    if (wndClass->lpszClassName[0] == '\0' || platform::FindWindowClass(wndClass->lpszClassName) != nullptr) return 0;
    platform::WindowClass entry;
    entry.name = wndClass->lpszClassName;
    entry.style = wndClass->style;
    entry.procedure = wndClass->lpfnWndProc;
    entry.instance = wndClass->hInstance;
    entry.icon = wndClass->hIcon;
    entry.cursor = wndClass->hCursor;
    entry.background = wndClass->hbrBackground;
    if (platform::IsTextName(wndClass->lpszMenuName)) entry.menuName = wndClass->lpszMenuName;
    platform::Classes().push_back(std::move(entry));
    return 1;
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
    if (!platform::IsTextName(className)) return 0;
    const auto found = platform::FindClassEntry(className);
    if (found == platform::Classes().end()) return 0;
    // A class stays registered while a window made from it is alive; windows carry a copy of the
    // class name, so the match is by name.
    for (const HWND hwnd : platform::WindowsInCreationOrder())
        if (strcasecmp(platform::LookUpWindow(hwnd)->className.c_str(), found->name.c_str()) == 0) return 0;
    platform::Classes().erase(found);
    return 1;
}
