// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard as the classic calls use it: opened by one window, emptied, given a text, closed.
// The text goes to the desktop when the clipboard is closed, so a half-made change is never seen.
#include <optional>
#include <string>

#include "platform/user/user.h"
#include "platform/user/window_backend.h"
#include "platform/user/window_table.h"

namespace {

struct Clipboard {
    bool open = false;
    std::optional<std::string> text;  // set by this opening
};

Clipboard& TheClipboard() {
    static Clipboard clipboard;
    return clipboard;
}

}  // namespace

BOOL OpenClipboard(HWND hwnd) {
    Clipboard& clipboard = TheClipboard();
    if (clipboard.open || (hwnd != 0 && platform::LookUpWindow(hwnd) == nullptr)) return FALSE;
    clipboard = Clipboard{true, std::nullopt};
    return TRUE;
}

BOOL EmptyClipboard() {
    Clipboard& clipboard = TheClipboard();
    if (!clipboard.open) return FALSE;
    clipboard.text = std::string();
    return TRUE;
}

BOOL SetClipboardData(UINT format, const char* text) {
    Clipboard& clipboard = TheClipboard();
    if (!clipboard.open || format != CF_TEXT || text == nullptr) return FALSE;
    clipboard.text = std::string(text);
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& clipboard = TheClipboard();
    if (!clipboard.open) return FALSE;
    clipboard.open = false;
    if (clipboard.text.has_value())
        if (platform::WindowBackend* backend = platform::CurrentWindowBackend())
            backend->setClipboardText(*clipboard.text);
    clipboard.text.reset();
    return TRUE;
}
