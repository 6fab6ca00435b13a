// SPDX-License-Identifier: GPL-3.0-or-later
// What a window back end reports to the core. All message semantics live behind these calls: a back
// end only says what the user did. Nothing reaches a window that is disabled (or being destroyed):
// no clicks, no menu use, no close request.
//
// Menu items are named by the menu that holds them and their position in it, so that popup titles
// and separators can be named too. Highlighting sends WM_MENUSELECT at once (wParam the item's id,
// or the popup's handle for a popup title; lParam low the item's flags with MF_HILITE, MF_POPUP for
// a popup, MF_SYSMENU in the system menu; lParam high the menu holding it). Closing the menu sends
// WM_MENUSELECT with 0xFFFF in the low half. Choosing an enabled item posts WM_COMMAND (wParam the
// id, lParam 0), or WM_SYSCOMMAND for a system-menu item. A back end that reports a menu's closing
// before the choice made in it therefore has the window see the closing first, as the classic
// system does.
#pragma once

#include "platform/win_types.h"

namespace platform {

// A press of the left button at a point of the client area: WM_LBUTTONDOWN, x low, y high.
void ReportClick(HWND hwnd, int x, int y);
// A key pressed while the window's client area has the keyboard focus: WM_KEYDOWN (wParam the
// virtual key), or WM_SYSKEYDOWN when Alt is held; lParam carries the repeat count 1 and the modifier
// bits of platform/user/key_state.h.
enum KeyModifier : unsigned { kModifierShift = 1, kModifierControl = 2, kModifierAlt = 4 };
void ReportKeyPress(HWND hwnd, WPARAM virtualKey, unsigned modifiers);
void ReportMenuHighlight(HWND hwnd, HMENU menu, int position);
void ReportMenuChoice(HWND hwnd, HMENU menu, int position);
void ReportMenuClosed(HWND hwnd);
// The client area got a new size: a new surface, WM_SIZE, and the whole area to repaint and erase.
void ReportResize(HWND hwnd, int width, int height);
// The frame's close button: WM_SYSCOMMAND SC_CLOSE, unless the system menu's Close item is grey.
void ReportCloseRequest(HWND hwnd);

// The native frame was destroyed by someone else (another client of the display): the window goes as
// DestroyWindow takes it, WM_DESTROY included, whether it takes input or not.
void ReportFrameDestroyed(HWND hwnd);

// Whether the frame should offer to close: it has a system menu whose Close item is enabled.
bool FrameOffersClose(HWND hwnd);

}  // namespace platform
