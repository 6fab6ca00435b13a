// SPDX-License-Identifier: GPL-3.0-or-later
// The core's record of each window, looked up by handle. Every public call finds its window here
// again after calling a window procedure, since the procedure may have destroyed it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/user/window_parts.h"
#include "platform/win_types.h"

namespace platform {

// What a layer above the core keeps with a window (a dialog's procedure, a control's model).
class WindowExtension {
public:
    virtual ~WindowExtension() = default;
};

// A DC handed out on the window's surface; it keeps that surface alive until it is released.
struct WindowDC {
    HDC hdc = 0;
    std::shared_ptr<Surface> surface;
    bool paint = false;  // from BeginPaint rather than GetDC
};

// The bounding rectangle of what needs painting, in client coordinates.
struct InvalidArea {
    bool any = false;
    DeviceRect rect;
    bool erase = false;
};

struct Window {
    HWND handle = 0;
    std::string className;
    WNDPROC procedure = nullptr;
    UINT classStyle = 0;
    HBRUSH background = 0;
    HICON icon = 0;
    DWORD style = 0;
    HWND parent = 0;  // the parent of a child window, the owner of a top-level one
    HINSTANCE instance = 0;
    WORD id = 0;  // a child window's control id
    std::string text;
    bool visible = false;
    bool enabled = true;
    bool destroying = false;
    bool hasFrame = false;
    HMENU menu = 0;
    HMENU systemMenu = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    std::shared_ptr<Surface> surface;  // none for child windows
    InvalidArea invalid;
    std::optional<DeviceRect> erasing;  // what WM_ERASEBKGND erases while BeginPaint sends it
    std::vector<WindowDC> dcs;
    std::unique_ptr<WindowExtension> extension;
    WindowParts parts;  // what screen readers are told of the client area

    bool isChild() const { return (style & WS_CHILD) != 0; }
};

// nullptr for 0 and for handles of no live window.
Window* LookUpWindow(HWND hwnd);
// Gives the record a handle and keeps it; nullptr when no handle is free.
Window* AddWindow(std::unique_ptr<Window> window);
// Forgets the record and frees its handle.
void RemoveWindow(HWND hwnd);
// True when hwnd is `ancestor` or one of its child windows, at any depth.
bool IsWindowWithin(HWND hwnd, HWND ancestor);
// Live windows, oldest first.
std::vector<HWND> WindowsInCreationOrder();
size_t LiveWindowCount();

}  // namespace platform
