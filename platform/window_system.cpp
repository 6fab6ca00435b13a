/*
 * Reports how much the window system holds, finds a window's surface, and resets everything.
 */
#include "platform/window_system.h"

#include "platform/menu_model.h"
#include "platform/message_queue.h"
#include "platform/window_class.h"
#include "platform/window_destroy.h"
#include "platform/window_icon.h"
#include "platform/window_table.h"

namespace platform {

WindowSystemCounts CurrentWindowSystemCounts() {
    return WindowSystemCounts{LiveWindowCount(), LiveMenuCount(), QueuedMessageCount()};
}

Surface* WindowSurface(HWND hwnd) {
    const Window* window = LookUpWindow(hwnd);
    return window == nullptr ? nullptr : window->surface.get();
}

void ResetWindowSystem() {
    // The loop walks a returned copy of the handles, so discarding windows cannot disturb it. The
    // queue is cleared afterwards, which also drops messages posted meanwhile.
    for (const HWND hwnd : WindowsInCreationOrder()) DiscardWindow(hwnd);
    ClearMessageQueue();
    UnregisterAllClasses();
    ForgetLoadedIcons();
}

}  // namespace platform
