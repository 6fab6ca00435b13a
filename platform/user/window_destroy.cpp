// SPDX-License-Identifier: GPL-3.0-or-later
// DestroyWindow: owned windows first, then WM_DESTROY, then the child windows, then the record.
#include "platform/user/window_destroy.h"

#include "platform/user/menu_model.h"
#include "platform/user/messages.h"
#include "platform/user/paint_dc.h"
#include "platform/user/user.h"
#include "platform/user/window_backend.h"
#include "platform/user/window_table.h"

namespace {

// Takes windows down at two levels: DestroyWindow runs the whole sequence with its messages, and
// DiscardWindow releases what the record holds. DestroyRelated calls back into DestroyWindow for
// either the owned or the child windows of one window. It walks a copy of the handles, because
// each destruction changes the table and may remove windows further along.
void DestroyRelated(HWND hwnd, bool children) {
    for (const HWND other : platform::WindowsInCreationOrder()) {
        const platform::Window* window = platform::LookUpWindow(other);
        if (window != nullptr && window->parent == hwnd && window->isChild() == children) DestroyWindow(other);
    }
}

}  // namespace

namespace platform {

void DiscardWindow(HWND hwnd) {
    Window* window = LookUpWindow(hwnd);
    if (window == nullptr) return;
    ReleaseWindowDCs(*window);
    DestroyMenuTree(window->menu);
    DestroyMenuTree(window->systemMenu);
    window->menu = 0;
    window->systemMenu = 0;
    if (window->hasFrame)
        if (WindowBackend* backend = CurrentWindowBackend()) backend->destroyFrame(hwnd);
    // Must come before RemoveWindow, which frees the handle for reuse: messages left in the queue
    // could otherwise reach a new window with the same handle.
    PurgeMessagesFor(hwnd);
    RemoveWindow(hwnd);
}

}  // namespace platform

BOOL DestroyWindow(HWND hwnd) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    // The flag ends recursion: a procedure that calls DestroyWindow on its own window from
    // WM_DESTROY gets FALSE.
    if (window == nullptr || window->destroying) return FALSE;
    window->destroying = true;
    // The windows it owns go with it, before it.
    DestroyRelated(hwnd, false);
    // Destroying the owned windows ran their procedures, which may have removed this record, so it
    // is looked up again.
    window = platform::LookUpWindow(hwnd);
    if (window == nullptr) return TRUE;
    if (window->visible && window->hasFrame)
        if (platform::WindowBackend* backend = platform::CurrentWindowBackend()) backend->showFrame(hwnd, false);
    window->visible = false;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    DestroyRelated(hwnd, true);
    platform::DiscardWindow(hwnd);
    return TRUE;
}
