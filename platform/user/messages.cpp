// SPDX-License-Identifier: GPL-3.0-or-later
// Posted messages first, then the quit, then a WM_PAINT made up for a window with an invalid area;
// when none is there, GetMessage waits for input through the window back end.
#include "platform/user/messages.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "platform/user/key_state.h"
#include "platform/user/paint_area.h"
#include "platform/user/user.h"
#include "platform/user/window_backend.h"
#include "platform/user/window_table.h"

namespace platform {
namespace {

struct MessageQueue {
    std::deque<MSG> posted;
    bool quit = false;
    int16_t exitCode = 0;
    DWORD clock = 0;  // stands in for the time of each message: only its order matters
};

MessageQueue& Queue() {
    static MessageQueue queue;
    return queue;
}

struct Filter {
    HWND hwnd;
    UINT min;
    UINT max;

    bool passes(HWND target, UINT message) const {
        if (hwnd != 0 && !IsWindowWithin(target, hwnd)) return false;
        return (min == 0 && max == 0) || (message >= min && message <= max);
    }
};

MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = ++Queue().clock;
    return msg;
}

// Finds the next message without waiting; removes it when asked (a made-up WM_PAINT stays until painted).
bool TakeMessage(MSG* out, const Filter& filter, bool remove) {
    MessageQueue& queue = Queue();
    const auto posted = std::find_if(queue.posted.begin(), queue.posted.end(), [&filter](const MSG& msg) {
        return msg.message == WM_QUIT || filter.passes(msg.hwnd, msg.message);
    });
    if (posted != queue.posted.end()) {
        *out = *posted;
        if (remove) {
            queue.posted.erase(posted);
            NoteKeyMessage(*out);
        }
        return true;
    }
    if (queue.quit) {
        *out = MakeMessage(0, WM_QUIT, static_cast<WPARAM>(queue.exitCode), 0);
        if (remove) queue.quit = false;
        return true;
    }
    const HWND painted = WindowNeedingPaint(filter.hwnd);
    if (painted != 0 && filter.passes(painted, WM_PAINT)) {
        *out = MakeMessage(painted, WM_PAINT, 0, 0);
        return true;
    }
    return false;
}

}  // namespace

void PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Queue().posted.push_back(MakeMessage(hwnd, message, wParam, lParam));
}

void PurgeMessagesFor(HWND hwnd) {
    auto& posted = Queue().posted;
    posted.erase(std::remove_if(posted.begin(), posted.end(), [hwnd](const MSG& msg) { return msg.hwnd == hwnd; }),
                 posted.end());
}

void ClearMessageQueue() {
    Queue().posted.clear();
    Queue().quit = false;
    Queue().exitCode = 0;
}

size_t QueuedMessageCount() { return Queue().posted.size(); }

}  // namespace platform

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (msg == nullptr) return FALSE;
    const platform::Filter filter{hwnd, filterMin, filterMax};
    for (;;) {
        if (platform::TakeMessage(msg, filter, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        platform::WindowBackend* backend = platform::CurrentWindowBackend();
        // Nothing could ever arrive: waiting would hang for good.
        if (backend == nullptr) throw std::logic_error("GetMessage: no window back end to wait for input on");
        backend->processInput(true);
    }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
    if (msg == nullptr) return FALSE;
    if (platform::WindowBackend* backend = platform::CurrentWindowBackend()) backend->processInput(false);
    const platform::Filter filter{hwnd, filterMin, filterMax};
    return platform::TakeMessage(msg, filter, (removeMsg & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // 0 posts to the program itself, as the classic call does; any other handle must be a window.
    if (hwnd != 0 && platform::LookUpWindow(hwnd) == nullptr) return FALSE;
    platform::PostToQueue(hwnd, message, wParam, lParam);
    return TRUE;
}

void PostQuitMessage(int16_t exitCode) {
    platform::Queue().quit = true;
    platform::Queue().exitCode = exitCode;
}

// Messages handed straight to a window procedure: the receiver runs before the call returns.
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
