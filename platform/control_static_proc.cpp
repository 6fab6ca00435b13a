// The "static" class (text, left-aligned or centred) and "BorShade" (group frames and lines).
#include "platform/control_classes.h"
#include "platform/control_state.h"
#include "platform/user.h"

namespace platform {
namespace {

// The low four style bits carry the shade's shape; the mask drops window flags such as WS_CHILD
// and WS_VISIBLE, which would otherwise match no case.
constexpr DWORD kShadeStyleMask = 0x000F;

}  // namespace

// Only creation is special: the style decides the centring once, and everything else is left to
// DefControlProc.
LRESULT StaticControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const Window* window = LookUpWindow(hwnd);
        if (window == nullptr) return -1;
        ControlSpec spec;
        spec.centered = (window->style & SS_CENTER) != 0;
        return AttachControl(hwnd, ControlKind::Static, lParam, spec) != nullptr ? 0 : -1;
    }
    default:
        return DefControlProc(hwnd, message, wParam, lParam);
    }
}

LRESULT ShadeControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CREATE) return DefControlProc(hwnd, message, wParam, lParam);
    const Window* window = LookUpWindow(hwnd);
    if (window == nullptr) return -1;
    ControlSpec spec;
    // A style of 0x50000003 masks to 3, a vertical line; values other than 2 and 3 draw a group
    // frame.
    switch (window->style & kShadeStyleMask) {
    case 2:
        spec.shade = ShadeStyle::HorizontalLine;
        break;
    case 3:
        spec.shade = ShadeStyle::VerticalLine;
        break;
    default:
        spec.shade = ShadeStyle::GroupFrame;
        break;
    }
    // As for the other controls, -1 refuses the window's creation.
    return AttachControl(hwnd, ControlKind::Shade, lParam, spec) != nullptr ? 0 : -1;
}

}  // namespace platform
