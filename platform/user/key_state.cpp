// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/key_state.h"

#include "platform/user/user.h"

namespace platform {
namespace {
LPARAM& LastKeyFlags() {
    static LPARAM flags = 0;
    return flags;
}
}  // namespace

void NoteKeyMessage(const MSG& msg) {
    // Each key-down replaces the whole lParam, so one without a modifier bit clears that modifier
    // for GetKeyState; key-up messages change nothing.
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) LastKeyFlags() = msg.lParam;
}

}  // namespace platform

int16_t GetKeyState(int16_t virtualKey) {
    // With 1 << 25 in the stored lParam, VK_SHIFT gives 0x8000, which is -32768 as int16_t, so a
    // held key also tests as negative.
    LPARAM mask = 0;
    switch (static_cast<WPARAM>(virtualKey)) {
    case VK_SHIFT:
        mask = platform::kKeyShiftDown;
        break;
    case VK_CONTROL:
        mask = platform::kKeyControlDown;
        break;
    case VK_MENU:
        mask = platform::kKeyAltDown;
        break;
    default:
        return 0;
    }
    // The high bit set: the key is down.
    return (platform::LastKeyFlags() & mask) != 0 ? static_cast<int16_t>(0x8000) : 0;
}
