// SPDX-License-Identifier: GPL-3.0-or-later
// Windows, messages, painting, menus, cursors, icons and the system profile.
#pragma once

#include <type_traits>

#include "platform/win_types.h"

// Window styles that decide a frame's system menu (WS_OVERLAPPEDWINDOW holds all three).
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;

// WM_LBUTTONDOWN's wParam: the left button is down.
constexpr WPARAM MK_LBUTTON = 0x0001;

// Menu items addressed by their position in the menu instead of their command id.
constexpr UINT MF_BYPOSITION = 0x0400;

// Window classes and windows. Class names match without regard to case.
BOOL RegisterClass(const WNDCLASS* wndClass);  // 0 for a null or numeric name, no procedure, or a name in use
BOOL UnregisterClass(const char* className, HINSTANCE instance);  // refused while windows of it live
HWND CreateWindow(const char* className, const char* windowName, DWORD style, int16_t x, int16_t y, int16_t width,
                  int16_t height, HWND parent, HMENU menu, HINSTANCE instance, const void* param);
// The CREATESTRUCT that WM_CREATE's lParam identifies (LPARAM cannot hold a pointer); valid only
// while that WM_CREATE is handled, nullptr for any other value.
const CREATESTRUCT* CreateStructFromParam(LPARAM lParam);
BOOL ShowWindow(HWND hwnd, int16_t cmdShow);
void UpdateWindow(HWND hwnd);
BOOL DestroyWindow(HWND hwnd);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Puts another procedure in place of the window's own and returns that one (nullptr for no window),
// for the new procedure to hand on what it does not handle with CallWindowProc.
WNDPROC SubclassWindow(HWND hwnd, WNDPROC procedure);
LRESULT CallWindowProc(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void SetWindowText(HWND hwnd, const char* text);
int16_t GetWindowText(HWND hwnd, char* buffer, int16_t size);
BOOL EnableWindow(HWND hwnd, BOOL enable);  // the previous state: nonzero when it was disabled
BOOL IsWindowEnabled(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
void GetClientRect(HWND hwnd, RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);

// Messages.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Messages whose lParam is a text or a buffer (WM_SETTEXT, WM_GETTEXT, LB_SELECTSTRING, LB_ADDSTRING, ...).
// LPARAM is 32 bits wide, too narrow for a pointer, so the pointer travels beside the message and the
// receiver's lParam is a token that MessagePointer turns back into it while the message is handled.
LRESULT SendMessagePointer(HWND hwnd, UINT message, WPARAM wParam, void* pointer);
void* MessagePointer(LPARAM lParam);

// SendMessage(hwnd, WM_SETTEXT, 0, "text") and SendMessage(hwnd, WM_GETTEXT, size, buffer); a template so
// that a plain 0 as lParam still means the number.
template <typename Char>
requires std::is_same_v < std::remove_const_t<Char>,
char > inline LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, Char* text) {
    return SendMessagePointer(hwnd, message, wParam, const_cast<char*>(text));
}
void PostQuitMessage(int16_t exitCode);

// The keyboard: the high bit of the result is set while VK_SHIFT, VK_CONTROL or VK_MENU was held with
// the key message taken from the queue last; 0 for every other key.
int16_t GetKeyState(int16_t virtualKey);

// The clipboard, CF_TEXT only: SetClipboardData copies the text (single bytes, Windows-1252) and
// hands it to the desktop when the clipboard is closed. Each call fails unless the clipboard is open.
BOOL OpenClipboard(HWND hwnd);
BOOL EmptyClipboard();
BOOL SetClipboardData(UINT format, const char* text);
BOOL CloseClipboard();

// The parts of the client area that screen readers show as objects of their own, set after each
// paint: a person of a chart (WPR_ITEM) or a status line (WPR_STATUSBAR), its rectangle and texts.
// focus: the index of the part with the keyboard focus, -1 for none; moving it is announced.
constexpr uint16_t WPR_ITEM = 1;
constexpr uint16_t WPR_STATUSBAR = 2;
struct WINDOWPART {
    uint16_t role;
    RECT rect;
    const char* name;
    const char* description;
};
BOOL SetWindowParts(HWND hwnd, const char* name, const WINDOWPART* parts, int16_t count, int16_t focus);
// One part's name anew, the others as they are (a status line showing another text).
BOOL SetWindowPartName(HWND hwnd, int16_t index, const char* name);

// A dotted rectangle just inside rect, one pixel wide, as a dialog marks the control with the focus.
void DrawFocusRect(HDC hdc, const RECT* rect);

// Painting.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
void EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
void ValidateRect(HWND hwnd, const RECT* rect);
HDC GetDC(HWND hwnd);
int16_t ReleaseDC(HWND hwnd, HDC hdc);

// Cursors and icons.
HCURSOR LoadCursor(HINSTANCE instance, const char* name);  // name: a resource name or an IDC_ id
HCURSOR SetCursor(HCURSOR cursor);                         // shows at once; the previous cursor
HICON LoadIcon(HINSTANCE instance, const char* name);

// Resource ids passed where a name is expected, as the classic API does.
inline const char* MAKEINTRESOURCE(uint16_t id) { return reinterpret_cast<const char*>(static_cast<uintptr_t>(id)); }

// Menus, addressed by command id.
HMENU GetMenu(HWND hwnd);
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
BOOL CheckMenuItem(HMENU menu, UINT id, UINT check);    // the previous state, -1 when no such item
BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable);  // the previous state, -1 when no such item

// The system profile.
int16_t GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int16_t size);
