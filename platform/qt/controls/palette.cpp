// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/palette.h"

#include <algorithm>
#include <cmath>

namespace platform::qt {
namespace {

// Measures how far apart two colours read, by turning each 8-bit channel into linear light and
// weighting the channels into one luminance, and copies a palette's active text colours to its
// inactive group.
double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Channel(rgb.red()) + 0.7152 * Channel(rgb.green()) + 0.0722 * Channel(rgb.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour is always on top, so the order of the arguments does not matter. White
    // and black give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette EnabledTextPalette(QPalette palette) {
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    return palette;
}

}  // namespace platform::qt
