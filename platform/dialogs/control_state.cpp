// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/control_state.h"

#include "platform/dialogs/dialogs.h"

namespace platform {

// Ties each control window to its ControlState, owned by the window record through its extension,
// and passes changes on to the installed back end. AttachControl must run on WM_CREATE before
// LookUpControl can find a state; control procedures then leave the messages they don't handle to
// DefControlProc. The back end is fetched anew at each use and may be null, in which case the
// state is still kept but nothing is shown.
ControlState* LookUpControl(HWND hwnd) {
    Window* window = LookUpWindow(hwnd);
    // The extension may be empty or hold another type, such as a dialog frame's DialogState; the
    // cast gives nullptr for both.
    return window != nullptr ? dynamic_cast<ControlState*>(window->extension.get()) : nullptr;
}

void NotifyParent(HWND control, uint16_t notification) {
    const Window* window = LookUpWindow(control);
    if (window == nullptr || !window->isChild()) return;
    // Sent, not posted: the parent's handler runs before this returns and may destroy the control,
    // so callers must check the handle before using it again.
    SendMessage(window->parent, WM_COMMAND, window->id, MAKELPARAM(control, notification));
}

namespace {

constexpr DWORD kShadeStyleMask = 0x000F;

ButtonFace FaceOf(uint16_t id) {
    switch (id) {
    case IDOK:
        return ButtonFace::Ok;
    case IDCANCEL:
        return ButtonFace::Cancel;
    default:
        return ButtonFace::Text;
    }
}

ShadeStyle ShadeOf(DWORD style) {
    // Only the low four bits choose: style 0x50000003 masks to 3, a vertical line, while 1 or an
    // unlisted value gives a group frame.
    switch (style & kShadeStyleMask) {
    case 2:
        return ShadeStyle::HorizontalLine;
    case 3:
        return ShadeStyle::VerticalLine;
    default:
        return ShadeStyle::GroupFrame;
    }
}

// What the back end is told of a new control: its place, text and the look its style asks for.
ControlSpec SpecOf(const Window& window, ControlKind kind, const CREATESTRUCT& create) {
    ControlSpec controlSpec;
    controlSpec.kind = kind;
    controlSpec.dialog = window.parent;
    controlSpec.id = window.id;
    controlSpec.rect = {create.x, create.y, create.x + create.cx, create.y + create.cy};
    controlSpec.text = window.text;
    controlSpec.style = window.style;
    controlSpec.border = (window.style & WS_BORDER) != 0;
    controlSpec.centered = kind == ControlKind::Static && (window.style & SS_CENTER) != 0;
    controlSpec.sorted = kind == ControlKind::ListBox && (window.style & LBS_SORT) != 0;
    controlSpec.scrollBar = (window.style & WS_VSCROLL) != 0;
    controlSpec.face = kind == ControlKind::PushButton ? FaceOf(window.id) : ButtonFace::Text;
    controlSpec.shade = kind == ControlKind::Shade ? ShadeOf(window.style) : ShadeStyle::GroupFrame;
    return controlSpec;
}

}  // namespace

ControlState* AttachControl(HWND hwnd, ControlKind kind, LPARAM createParam) {
    Window* window = LookUpWindow(hwnd);
    const CREATESTRUCT* create = CreateStructFromParam(createParam);
    if (window == nullptr || create == nullptr) return nullptr;
    auto state = std::make_unique<ControlState>();
    state->kind = kind;
    state->edit.setText(window->text);
    state->list = ListBoxModel(kind == ControlKind::ListBox && (window->style & LBS_SORT) != 0);
    // Taken before the move empties state; the pointer stays valid only while the window keeps
    // this extension.
    ControlState* attached = state.get();
    window->extension = std::move(state);
    if (ControlBackend* backend = CurrentControlBackend()) {
        backend->createControl(hwnd, SpecOf(*window, kind, *create));
        // ControlSpec has no enabled field, so a window created disabled needs this second call.
        if (!window->enabled) backend->setControlEnabled(hwnd, false);
    }
    return attached;
}

LRESULT CreateControl(HWND hwnd, ControlKind kind, LPARAM createParam) {
    // A -1 from WM_CREATE makes CreateWindow fail, which in turn fails the dialog being built.
    return AttachControl(hwnd, kind, createParam) != nullptr ? 0 : -1;
}

LRESULT DefControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ENABLE:
        if (ControlBackend* backend = CurrentControlBackend()) backend->setControlEnabled(hwnd, wParam != 0);
        return 0;
    case WM_DESTROY:
        if (GetFocus() == hwnd) SetFocus(0);
        if (ControlBackend* backend = CurrentControlBackend()) backend->destroyControl(hwnd);
        return 0;
    case WM_SETTEXT: {
        // The default handling comes first, so the back end is shown the text the record then
        // holds, not lParam.
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        if (const Window* window = LookUpWindow(hwnd))
            if (ControlBackend* backend = CurrentControlBackend()) backend->setControlText(hwnd, window->text);
        return result;
    }
    case WM_CLOSE:
        return 0;  // a control is not closed; its dialog is
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform
