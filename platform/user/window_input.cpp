// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/window_input.h"

#include <algorithm>

#include "platform/gdi/drawing_backend.h"
#include "platform/user/key_state.h"
#include "platform/user/menu_model.h"
#include "platform/user/messages.h"
#include "platform/user/paint_area.h"
#include "platform/user/user.h"
#include "platform/user/window_backend.h"
#include "platform/user/window_table.h"

namespace platform {
namespace {

constexpr UINT kMenuClosedFlags = 0xFFFF;
// The item flags a program gets to see in WM_MENUSELECT; other bits are masked out. A checked,
// greyed item (0x0009) is reported as 0x0089 once MF_HILITE is added, and as 0x2089 in the system
// menu.
constexpr UINT kReportedItemFlags = MF_POPUP | MF_SEPARATOR | MF_CHECKED | MF_GRAYED | MF_DISABLED;

// Accepts nullptr, so the result of LookUpWindow can be passed straight in.
bool TakesInput(const Window* window) { return window != nullptr && window->enabled && !window->destroying; }

// The item at `position` of a menu that belongs to the window, or nullptr.
const MenuItem* ItemOfWindow(HWND hwnd, HMENU menu, int position) {
    // The owner test keeps a handle of another window's menu from acting on this window.
    if (!TakesInput(LookUpWindow(hwnd)) || MenuOwner(menu) != hwnd) return nullptr;
    return MenuItemAt(menu, position);
}

// Asks the root, so that a popup opened from the system menu counts as part of it.
bool IsSystemMenu(HMENU menu) {
    const Menu* root = RootMenu(menu);
    return root != nullptr && root->system;
}

}  // namespace

void ReportClick(HWND hwnd, int x, int y) {
    if (!TakesInput(LookUpWindow(hwnd))) return;
    // Keeps the low 16 bits, sign included: x = -5 and y = 10 travel as 0xFFFB and 0x000A, and the
    // receiver must cast each half back to int16_t.
    const auto low = static_cast<uint16_t>(static_cast<int16_t>(x));
    const auto high = static_cast<uint16_t>(static_cast<int16_t>(y));
    PostToQueue(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(low, high));
}

void ReportKeyPress(HWND hwnd, WPARAM virtualKey, unsigned modifiers) {
    if (!TakesInput(LookUpWindow(hwnd))) return;
    // The repeat count; the modifier bits are added to it.
    LPARAM flags = 1;
    if ((modifiers & kModifierShift) != 0) flags |= kKeyShiftDown;
    if ((modifiers & kModifierControl) != 0) flags |= kKeyControlDown;
    if ((modifiers & kModifierAlt) != 0) flags |= kKeyAltDown;
    // Alt decides the message even when Shift or Control is held with it.
    PostToQueue(hwnd, (modifiers & kModifierAlt) != 0 ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, flags);
}

// Sent rather than posted, so the procedure runs before this returns. The item pointer is not used
// after that, since the procedure may change the menu.
void ReportMenuHighlight(HWND hwnd, HMENU menu, int position) {
    const MenuItem* item = ItemOfWindow(hwnd, menu, position);
    if (item == nullptr) return;
    UINT flags = (item->flags & kReportedItemFlags) | MF_HILITE;
    if (IsSystemMenu(menu)) flags |= MF_SYSMENU;
    const WPARAM wParam = item->popup != 0 ? item->popup : static_cast<WPARAM>(item->id);
    SendMessage(hwnd, WM_MENUSELECT, wParam, MAKELPARAM(static_cast<uint16_t>(flags), menu));
}

// Checks the item's state itself, so a choice reported for a greyed item, a separator or a popup
// title has no effect. The message is posted and waits until the program reads its queue.
void ReportMenuChoice(HWND hwnd, HMENU menu, int position) {
    const MenuItem* item = ItemOfWindow(hwnd, menu, position);
    if (item == nullptr || (item->flags & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) != 0) return;
    PostToQueue(hwnd, IsSystemMenu(menu) ? WM_SYSCOMMAND : WM_COMMAND, static_cast<WPARAM>(item->id), 0);
}

void ReportMenuClosed(HWND hwnd) {
    if (!TakesInput(LookUpWindow(hwnd))) return;
    SendMessage(hwnd, WM_MENUSELECT, 0, MAKELPARAM(kMenuClosedFlags, 0));
}

// Does not ask TakesInput, so a disabled window follows its frame's size too.
void ReportResize(HWND hwnd, int width, int height) {
    Window* window = LookUpWindow(hwnd);
    DrawingBackend* drawing = CurrentDrawingBackend();
    WindowBackend* windows = CurrentWindowBackend();
    if (window == nullptr || !window->hasFrame || drawing == nullptr || windows == nullptr) return;
    width = std::clamp(width, 0, 0x7FFF);
    height = std::clamp(height, 0, 0x7FFF);
    // Compared after clamping: a width reported as 40000 and then as 50000 is 32767 both times,
    // and the second report does nothing if the height is unchanged.
    if (width == window->clientWidth && height == window->clientHeight) return;
    std::shared_ptr<Surface> surface = windows->createClientSurface(hwnd, width, height);
    // The record is still untouched here, so after a failure the window keeps its old surface with
    // the size that fits it.
    if (surface == nullptr) return;
    // DCs still out keep the old surface alive until they are released.
    window->surface = std::move(surface);
    window->clientWidth = width;
    window->clientHeight = height;
    // A new surface holds no pixels of the old one, so the whole client area is repainted and erased,
    // with or without CS_HREDRAW and CS_VREDRAW.
    window->invalid = InvalidArea{};
    InvalidateWholeClient(*window, true);
    // Comes last, so the procedure finds the new size and surface in place, and because it may
    // destroy the window, after which the record must not be touched. For 800 x 600 lParam is
    // 0x02580320.
    SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(static_cast<uint16_t>(width), static_cast<uint16_t>(height)));
}

// Only asks: DefWindowProc turns the command into WM_CLOSE, and that into DestroyWindow, so the
// window's procedure can step in at either message.
void ReportCloseRequest(HWND hwnd) {
    if (!TakesInput(LookUpWindow(hwnd)) || !FrameOffersClose(hwnd)) return;
    PostToQueue(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void ReportFrameDestroyed(HWND hwnd) {
    const Window* window = LookUpWindow(hwnd);
    // A frame that disappears while its window is already being destroyed must not start a second
    // destruction.
    if (window == nullptr || window->destroying) return;
    DestroyWindow(hwnd);
}

// Reads the menu item afresh on each call, so greying Close in the system menu shows in the next
// answer.
bool FrameOffersClose(HWND hwnd) {
    const Window* window = LookUpWindow(hwnd);
    if (window == nullptr) return false;
    const MenuItem* close = FindMenuCommand(window->systemMenu, SC_CLOSE);
    return close != nullptr && (close->flags & (MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace platform
