// SPDX-License-Identifier: GPL-3.0-or-later
// Registered window classes, found by name without regard to case.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace platform {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menuName;  // empty for no menu (a numeric menu id names none of ours)
};

// nullptr when no class of that name is registered.
const WindowClass* FindWindowClass(const char* name);
void UnregisterAllClasses();

// Names below 0x10000 are numeric ids, never pointers to text.
bool IsTextName(const char* name);

}  // namespace platform
