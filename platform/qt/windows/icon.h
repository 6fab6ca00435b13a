// SPDX-License-Identifier: GPL-3.0-or-later
// A frame's icon from the program's SVG icon resource.
#pragma once

#include <QIcon>
#include <cstdint>
#include <span>

namespace platform::qt {

// The image drawn at the usual icon sizes; a null icon when the bytes are no SVG image.
QIcon IconFromSvg(std::span<const uint8_t> svg);

}  // namespace platform::qt
