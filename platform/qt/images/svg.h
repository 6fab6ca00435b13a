// SPDX-License-Identifier: GPL-3.0-or-later
// SVG pictures for the command-line tools: a window's client image as vector drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/surface.h"

namespace platform::qt {

// The SVG of a Qt window surface: what was drawn on it, fills, lines and texts (in their faces and
// colours, clipped as drawn), at the surface's size in device-independent pixels. Empty for a
// surface of another back end.
std::vector<uint8_t> EncodeSurfaceSvg(const Surface& surface);

}  // namespace platform::qt
