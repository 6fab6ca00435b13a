// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/window_parts.h"

#include "platform/user/user.h"
#include "platform/user/window_backend.h"
#include "platform/user/window_table.h"

namespace platform {
namespace {

// The pointer leads into the set's own vector and is good only until that set is changed or moved
// from. `focus` must be -1 or a valid index, which SetWindowParts sees to.
const WindowPart* Focused(const WindowParts& set) {
    return set.focus >= 0 ? &set.parts[static_cast<size_t>(set.focus)] : nullptr;
}

// The back end hears of a set only when it differs from the one before.
void Publish(HWND hwnd, Window& window, WindowParts parts) {
    if (parts == window.parts) return;
    const WindowPart* before = Focused(window.parts);
    const WindowPart* now = Focused(parts);
    // Worked out before the move below, which replaces the set `before` points into. Another index
    // or a new name under the same index counts as a move; a changed rectangle or description does
    // not, nor does losing the focus altogether.
    const bool focusMoved =
        now != nullptr && (before == nullptr || window.parts.focus != parts.focus || before->name != now->name);
    // Stored before the back end is told, so PartsOfWindow already gives the new set during that
    // call.
    window.parts = std::move(parts);
    if (WindowBackend* backend = CurrentWindowBackend()) backend->windowPartsChanged(hwnd, window.parts, focusMoved);
}

}  // namespace

// Points into the window's record, so it must not be kept past the window's life; its contents
// change with the next set.
const WindowParts* PartsOfWindow(HWND hwnd) {
    const Window* window = LookUpWindow(hwnd);
    return window != nullptr ? &window->parts : nullptr;
}

}  // namespace platform

// Replaces the whole set and copies all texts, so the caller's array may go afterwards. A count of
// 0 clears the parts, and `parts` may then be null.
BOOL SetWindowParts(HWND hwnd, const char* name, const WINDOWPART* parts, int16_t count, int16_t focus) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr || count < 0 || (count > 0 && parts == nullptr)) return FALSE;
    platform::WindowParts set;
    set.name = name != nullptr ? name : "";
    for (int16_t i = 0; i < count; ++i) {
        const WINDOWPART& part = parts[i];
        set.parts.push_back(platform::WindowPart{part.role,
                                                 {part.rect.left, part.rect.top, part.rect.right, part.rect.bottom},
                                                 part.name != nullptr ? part.name : "",
                                                 part.description != nullptr ? part.description : ""});
    }
    // With 3 parts, a focus of 2 is kept and 3 becomes -1.
    set.focus = focus >= 0 && focus < count ? focus : -1;
    platform::Publish(hwnd, *window, std::move(set));
    return TRUE;
}

BOOL SetWindowPartName(HWND hwnd, int16_t index, const char* name) {
    platform::Window* window = platform::LookUpWindow(hwnd);
    if (window == nullptr || index < 0 || static_cast<size_t>(index) >= window->parts.parts.size()) return FALSE;
    // Changes a copy, because Publish compares with the stored set: a name edited in place would
    // look unchanged and the back end would not hear of it.
    platform::WindowParts set = window->parts;
    set.parts[static_cast<size_t>(index)].name = name != nullptr ? name : "";
    platform::Publish(hwnd, *window, std::move(set));
    return TRUE;
}
