// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/surface.h"

#include <cstdlib>
#include <utility>

namespace platform::headless {
namespace {
// Gives text fixed, computed sizes in place of real fonts, so layout comes out the same on any
// machine. Metrics and text width share one glyph width per font.
constexpr int kSystemGlyphWidth = 8;
constexpr int kSystemHeight = 16;
constexpr int kSystemAscent = 13;

// Cell and character heights are treated alike: -20 and 20 both give 20.
int CellHeight(const FontRequest& font) { return font.height == 0 ? kSystemHeight : std::abs(font.height); }
}  // namespace

FontMetrics HeadlessFontMetrics(const FontRequest& font) {
    const int height = font.systemFont ? kSystemHeight : CellHeight(font);
    // Scales the system font's 13:16 ascent, adding 8 to round to nearest: height 20 gives (260 +
    // 8) / 16 = 16, leaving a descent of 4.
    const int ascent = font.systemFont ? kSystemAscent : (height * kSystemAscent + kSystemHeight / 2) / kSystemHeight;
    const int glyph = HeadlessGlyphWidth(font);
    return FontMetrics{
        .height = height,
        .ascent = ascent,
        .descent = height - ascent,
        .internalLeading = 0,
        .externalLeading = 0,
        .aveCharWidth = glyph,
        .maxCharWidth = glyph,
    };
}

int HeadlessGlyphWidth(const FontRequest& font) {
    if (font.systemFont) return kSystemGlyphWidth;
    if (font.width != 0) return std::abs(font.width);
    return CellHeight(font) / 2;
}

HeadlessSurface::HeadlessSurface(SurfaceGeometry geometry, std::shared_ptr<DrawingRecord> record)
    : RecordingSurface(std::move(record)), geometry_(geometry) {}

FontMetrics HeadlessSurface::fontMetrics(const FontRequest& font) { return HeadlessFontMetrics(font); }

int HeadlessSurface::textWidth(const FontRequest& font, std::string_view text) {
    // One byte is one glyph, so five characters in the system font measure 40.
    return HeadlessGlyphWidth(font) * static_cast<int>(text.size());
}

}  // namespace platform::headless
