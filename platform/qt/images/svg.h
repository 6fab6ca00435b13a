// SPDX-License-Identifier: GPL-3.0-or-later
// SVG pictures for the command-line tools: a window's client image as vector drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/qt/drawing/window_surface.h"

namespace platform::qt {

// The SVG of a window surface: what was drawn on it, fills, lines and texts (in their faces and
// colours, clipped as drawn), at the surface's size in device-independent pixels.
std::vector<uint8_t> EncodeSurfaceSvg(const QtWindowSurface& surface);

}  // namespace platform::qt
