// SPDX-License-Identifier: GPL-3.0-or-later
// PNG images for the command-line tools: a window's client image.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/surface.h"

namespace platform::qt {

// The PNG bytes of a Qt window surface at its full pixel size (twice the client size at ratio 2).
// Empty for a surface of another back end and for an image that cannot be encoded.
std::vector<uint8_t> EncodeSurfacePng(const Surface& surface);

}  // namespace platform::qt
