// SPDX-License-Identifier: GPL-3.0-or-later
// PNG images for the command-line tools: a window's client image.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/qt/drawing/window_surface.h"

namespace platform::qt {

// The PNG bytes of a window surface at its full pixel size (twice the client size at ratio 2).
// Empty for an image that cannot be encoded.
std::vector<uint8_t> EncodeSurfacePng(const QtWindowSurface& surface);

}  // namespace platform::qt
