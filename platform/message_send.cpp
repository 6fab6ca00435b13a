// Messages handed straight to a window procedure: the receiver runs before the call returns.
#include "platform/user.h"
#include "platform/window_table.h"

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr || window->procedure == nullptr) return 0;
    // The procedure may destroy the window: nothing of its record is used after the call.
    const WNDPROC procedure = window->procedure;
    return procedure(hwnd, message, wParam, lParam);
}

LRESULT DispatchMessage(const MSG* msg) {
    if (msg == nullptr) return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Back ends report typed characters themselves, so key messages need no translation.
BOOL TranslateMessage(const MSG*) { return FALSE; }
