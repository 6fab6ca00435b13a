// SPDX-License-Identifier: GPL-3.0-or-later
// A surface that draws nothing and records every call (platform/gdi/drawing_record.h), with fixed
// font metrics so that widths in tests are exact.
//
// The metrics rule:
//   system font:   every glyph 8 px wide; height 16, ascent 13, descent 3, leadings 0.
//   created fonts: cell height h = the requested height (its magnitude when negative; 16 when 0),
//                  ascent round(h * 13 / 16), descent h - ascent, leadings 0;
//                  every glyph h / 2 px wide (integer division), or the requested width when given.
#pragma once

#include <memory>

#include "platform/gdi/drawing_record.h"
#include "platform/gdi/surface.h"

namespace platform::headless {

struct SurfaceGeometry {
    int width = 640;
    int height = 400;
    int dpiX = 96;
    int dpiY = 96;
};

class HeadlessSurface final : public RecordingSurface {
public:
    // The record may be shared, so that it outlives the surface for a test to read.
    explicit HeadlessSurface(SurfaceGeometry geometry = {},
                             std::shared_ptr<DrawingRecord> record = std::make_shared<DrawingRecord>());

    int width() const override { return geometry_.width; }
    int height() const override { return geometry_.height; }
    int dpiX() const override { return geometry_.dpiX; }
    int dpiY() const override { return geometry_.dpiY; }

    FontMetrics fontMetrics(const FontRequest& font) override;
    int textWidth(const FontRequest& font, std::string_view text) override;

private:
    SurfaceGeometry geometry_;
};

// The fixed metrics above, for tests that compute expected positions.
FontMetrics HeadlessFontMetrics(const FontRequest& font);
int HeadlessGlyphWidth(const FontRequest& font);

}  // namespace platform::headless
