// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/cursor.h"

#include <cstdint>

#include "platform/user/user.h"

namespace {
// Cursor handles are fixed: one per system cursor.
constexpr HCURSOR kArrowCursor = 1;
constexpr HCURSOR kWaitCursor = 2;

HCURSOR gCurrentCursor = kArrowCursor;

// Empty until SetCursorListener fills it, and calling an empty std::function throws, so SetCursor
// tests it first.
std::function<void(platform::CursorShape)>& Listener() {
    static std::function<void(platform::CursorShape)> listener;
    return listener;
}
}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, const char* name) {
    // A numeric id travels in the pointer itself: a value below 0x10000 is a number and must not
    // be read as text.
    const auto id = reinterpret_cast<uintptr_t>(name);
    if (instance != 0 || id >= 0x10000) return 0;  // the program has no cursor resources of its own
    if (id == IDC_ARROW) return kArrowCursor;
    if (id == IDC_WAIT) return kWaitCursor;
    return 0;
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = gCurrentCursor;
    // An unknown handle, such as the 0 of a failed LoadCursor, leaves the cursor alone and just
    // reports the current one.
    if (cursor != kArrowCursor && cursor != kWaitCursor) return previous;
    gCurrentCursor = cursor;
    if (Listener()) Listener()(cursor == kWaitCursor ? platform::CursorShape::Wait : platform::CursorShape::Arrow);
    return previous;
}

namespace platform {

void SetCursorListener(std::function<void(CursorShape)> listener) { Listener() = std::move(listener); }

}  // namespace platform
