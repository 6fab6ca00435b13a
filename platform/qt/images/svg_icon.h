// SPDX-License-Identifier: GPL-3.0-or-later
// The program's SVG icon as pictures: a frame's icon at the usual icon sizes, and a PNG of one size
// for the tools.
#pragma once

#include <QIcon>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::qt {

// The image drawn at the usual icon sizes; a null icon when the bytes are no SVG image.
QIcon IconFromSvg(std::span<const uint8_t> svg);

// The SVG drawn on a transparent square of size x size pixels; empty when it is no SVG image.
std::vector<uint8_t> RenderSvgPng(std::span<const uint8_t> svg, int size);

}  // namespace platform::qt
