/*
 * Ties a control's window to its state and to the native back end. AttachControl stores the state
 * in the window record and describes the control to the back end; later messages find it through
 * LookUpControl, and what DefControlProc handles is passed on to the back end. Without a back end
 * the state is still kept.
 */
#include "platform/control_state.h"

#include "platform/user.h"

namespace platform {

// The cast gives nullptr for a window with no extension or one of another type, so callers must
// check.
ControlState* LookUpControl(HWND hwnd) {
    Window* window = LookUpWindow(hwnd);
    return window != nullptr ? dynamic_cast<ControlState*>(window->extension.get()) : nullptr;
}

void NotifyParent(HWND control, uint16_t notification) {
    const Window* window = LookUpWindow(control);
    if (window == nullptr || !window->isChild()) return;
    // This is a synchronous call: the parent may destroy the control before it returns.
    SendMessage(window->parent, WM_COMMAND, window->id, MAKELPARAM(control, notification));
}

ControlState* AttachControl(HWND hwnd, ControlKind kind, LPARAM createParam, ControlSpec spec) {
    Window* window = LookUpWindow(hwnd);
    const CREATESTRUCT* create = CreateStructFromParam(createParam);
    if (window == nullptr || create == nullptr) return nullptr;
    auto state = std::make_unique<ControlState>();
    state->kind = kind;
    // Taken before the move, which empties state; the window owns the object from then on.
    ControlState* attached = state.get();
    window->extension = std::move(state);

    spec.kind = kind;
    spec.dialog = window->parent;
    spec.id = window->id;
    // Position and size become edges: x 10 with cx 50 gives a right edge of 60.
    spec.rect = {create->x, create->y, create->x + create->cx, create->y + create->cy};
    spec.text = window->text;
    spec.style = window->style;
    spec.border = (window->style & WS_BORDER) != 0;
    if (ControlBackend* backend = CurrentControlBackend()) {
        backend->createControl(hwnd, spec);
        if (!window->enabled) backend->setControlEnabled(hwnd, false);
    }
    return attached;
}

LRESULT DefControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ENABLE:
        if (ControlBackend* backend = CurrentControlBackend()) backend->setControlEnabled(hwnd, wParam != 0);
        return 0;
    case WM_DESTROY:
        // The focus is given up while the back end still has the control.
        if (GetFocus() == hwnd) SetFocus(0);
        if (ControlBackend* backend = CurrentControlBackend()) backend->destroyControl(hwnd);
        return 0;
    case WM_SETTEXT: {
        // The default handling runs first so that the back end is given the text the window record
        // now holds.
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
