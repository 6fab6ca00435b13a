// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/images/png.h"

#include "platform/qt/images/png_writer.h"

namespace platform::qt {

// Has image() paint any draws still pending, then encodes those pixels as PNG.
std::vector<uint8_t> EncodeSurfacePng(const QtWindowSurface& surface) { return EncodeOpaquePng(surface.image()); }

}  // namespace platform::qt
