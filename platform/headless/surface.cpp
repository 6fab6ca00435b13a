// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/surface.h"

#include <cstdlib>
#include <utility>

namespace platform::headless {
namespace {
constexpr int kSystemGlyphWidth = 8;
constexpr int kSystemHeight = 16;
constexpr int kSystemAscent = 13;

int CellHeight(const FontRequest& font) { return font.height == 0 ? kSystemHeight : std::abs(font.height); }
}  // namespace

FontMetrics HeadlessFontMetrics(const FontRequest& font) {
    const int height = font.systemFont ? kSystemHeight : CellHeight(font);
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

HeadlessSurface::HeadlessSurface(SurfaceGeometry geometry, std::shared_ptr<DrawingLog> log)
    : geometry_(geometry), log_(log ? std::move(log) : std::make_shared<DrawingLog>()) {}

FontMetrics HeadlessSurface::fontMetrics(const FontRequest& font) { return HeadlessFontMetrics(font); }

int HeadlessSurface::textWidth(const FontRequest& font, std::string_view text) {
    return HeadlessGlyphWidth(font) * static_cast<int>(text.size());
}

void HeadlessSurface::fillRect(DeviceRect rect, uint32_t colorref) {
    log_->calls.emplace_back(LoggedFill{rect, colorref});
}

void HeadlessSurface::drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) {
    log_->calls.emplace_back(LoggedLine{from, to, penWidth, colorref});
}

void HeadlessSurface::drawText(const TextRun& run) {
    LoggedText text{
        .origin = run.origin,
        .reference = run.reference,
        .align = run.align,
        .text = std::string(run.text),
        .font = run.font ? *run.font : FontRequest{},
        .colorref = run.colorref,
        .clip = run.clip ? std::optional<DeviceRect>(*run.clip) : std::nullopt,
    };
    log_->calls.emplace_back(std::move(text));
}

}  // namespace platform::headless
