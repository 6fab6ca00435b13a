// The push buttons ("BorBtn", "button"): a press gives the parent WM_COMMAND with the button's id.
#include "platform/control_classes.h"
#include "platform/control_state.h"
#include "platform/user.h"

namespace platform {
namespace {

// The id alone decides the face, whatever the button's text says.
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

}  // namespace

LRESULT ButtonControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const Window* window = LookUpWindow(hwnd);
        // A result of -1 from WM_CREATE makes the window's creation fail, here and when no control
        // state could be attached.
        if (window == nullptr) return -1;
        ControlSpec spec;
        spec.face = FaceOf(window->id);
        return AttachControl(hwnd, ControlKind::PushButton, lParam, spec) != nullptr ? 0 : -1;
    }
    case KM_BUTTONCLICK:
        // The parent handles the command before this returns and may destroy the button, so hwnd
        // is not used afterwards.
        NotifyParent(hwnd, BN_CLICKED);
        return 0;
    default:
        return DefControlProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform
