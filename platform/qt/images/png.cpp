// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/images/png.h"

#include "platform/qt/drawing/window_surface.h"
#include "platform/qt/images/png_writer.h"

namespace platform::qt {

std::vector<uint8_t> EncodeSurfacePng(const Surface& surface) {
    const auto* image = dynamic_cast<const QtImageSurface*>(&surface);
    return image == nullptr ? std::vector<uint8_t>{} : EncodeOpaquePng(image->image());
}

}  // namespace platform::qt
