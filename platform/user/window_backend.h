// SPDX-License-Identifier: GPL-3.0-or-later
// What a window back end offers the platform core: native frames around the core's windows.
//
// The core owns every window, menu, message and invalid area; a back end only shows frames, their
// menu bars and their client images, and reports input through platform/user/window_input.h. It reports
// nothing from inside these calls: input is read only in processInput, so the program's procedures
// never run re-entrantly inside a back end's own event handling.
//
// Dialog frames (FrameKind::Dialog) are owned, fixed-size frames without a menu bar. Their controls
// are child windows of the core (WS_CHILD), whose models live in the controls' class procedures;
// a back end that shows them natively gets its control calls beside the frame calls here and reports
// the controls' input through window_input.h, the way the frame's input is reported.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/user/cursor.h"
#include "platform/user/window_parts.h"
#include "platform/win_types.h"

namespace platform {

// Where frames may go on the screen, in device-independent pixels.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    double devicePixelRatio = 1.0;
};

struct ClientSize {
    int width = 0;
    int height = 0;
};

enum class FrameKind {
    Main,    // resizable, with the window's menu bar
    Dialog,  // fixed size, no menu bar, owned by another frame
};

struct FrameSpec {
    FrameKind kind = FrameKind::Main;
    HWND owner = 0;
    std::string title;  // single-byte text, shown as Windows-1252
    // The outer size asked for, decorations excluded; the client area is what remains below the menu bar.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::span<const uint8_t> iconSvg;  // empty: the toolkit's own application icon
};

class WindowBackend {
public:
    virtual ~WindowBackend() = default;

    virtual ScreenArea screen() = 0;

    // Makes the (hidden) frame of a top-level window; the window's menus are already in the core
    // (GetMenu, GetSystemMenu). Returns the size the client area gets.
    virtual ClientSize createFrame(HWND hwnd, const FrameSpec& frameSpec) = 0;
    virtual void destroyFrame(HWND hwnd) = 0;
    virtual void showFrame(HWND hwnd, bool visible) = 0;
    virtual void setFrameTitle(HWND hwnd, std::string_view title) = 0;
    // A disabled frame takes no input; the core also drops whatever a back end reports for it.
    virtual void setFrameEnabled(HWND hwnd, bool enabled) = 0;
    // The check or grey state of items of the window's menu bar or system menu changed: show the
    // core's state again. The system menu's Close item decides whether the frame offers to close.
    virtual void menuChanged(HWND hwnd) = 0;
    // The surface of a top-level window's client area, width x height device-independent pixels at
    // the screen's pixel ratio: made when the frame is, and again at each resize; the back end draws
    // what it holds on the frame. nullptr when it cannot be made.
    virtual std::shared_ptr<Surface> createClientSurface(HWND hwnd, int width, int height) = 0;
    // The client surface holds new pixels; after a resize it is a new surface of the new size.
    virtual void presentSurface(HWND hwnd, Surface& surface) = 0;
    // Shows the cursor at once, even while the program is busy and reads no input.
    virtual void showCursor(CursorShape shape) = 0;

    // Reads pending input and reports it to the core; with wait, first waits until there is some.
    virtual void processInput(bool wait) = 0;

    // The window's parts (platform/user/window_parts.h) differ from what they were: assistive technology
    // is to be told. focusMoved: another part, or a part of another name, has the focus now, which a
    // screen reader announces. A back end without assistive technology keeps nothing.
    virtual void windowPartsChanged(HWND hwnd, const WindowParts& parts, bool focusMoved) {
        static_cast<void>(hwnd);
        static_cast<void>(parts);
        static_cast<void>(focusMoved);
    }

    // The desktop's clipboard now holds this text (single bytes, shown as Windows-1252). A back end
    // without a desktop keeps nothing.
    virtual void setClipboardText(std::string_view text) { static_cast<void>(text); }
};

// Installing a back end also routes SetCursor to it. nullptr uninstalls.
void SetWindowBackend(std::shared_ptr<WindowBackend> backend);
WindowBackend* CurrentWindowBackend();

}  // namespace platform
