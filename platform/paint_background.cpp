/*
 * Fills an area of a window's surface with its background brush's colour, or returns false without
 * a colour or surface.
 */
#include "platform/paint_background.h"

#include <optional>

#include "platform/gdi_brush.h"

namespace platform {

bool EraseBackground(Window& window, DeviceRect area) {
    const std::optional<COLORREF> colour = BrushColor(window.background);
    if (!colour || window.surface == nullptr) return false;
    window.surface->fillRect(area, *colour);
    return true;
}

}  // namespace platform
