// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/window_system.h"

#include "platform/user/menu_model.h"
#include "platform/user/messages.h"
#include "platform/user/window_class.h"
#include "platform/user/window_destroy.h"
#include "platform/user/window_icon.h"
#include "platform/user/window_table.h"

namespace platform {

// Counts what is alive in the window system, hands out window surfaces and resets everything.
WindowSystemCounts CurrentWindowSystemCounts() {
    return WindowSystemCounts{LiveWindowCount(), LiveMenuCount(), QueuedMessageCount()};
}

Surface* WindowSurface(HWND hwnd) {
    const Window* window = LookUpWindow(hwnd);
    return window == nullptr ? nullptr : window->surface.get();
}

void ResetWindowSystem() {
    // The loop runs over a copy of the handles, since DiscardWindow removes entries from the
    // table. Windows go before the queue, classes and icons they may refer to.
    for (const HWND hwnd : WindowsInCreationOrder()) DiscardWindow(hwnd);
    ClearMessageQueue();
    UnregisterAllClasses();
    ForgetLoadedIcons();
}

}  // namespace platform
