// SPDX-License-Identifier: GPL-3.0-or-later
// A surface that draws nothing and records every call, with fixed font metrics so that
// widths in tests are exact.
//
// The metrics rule:
//   system font:   every glyph 8 px wide; height 16, ascent 13, descent 3, leadings 0.
//   created fonts: cell height h = the requested height (its magnitude when negative; 16 when 0),
//                  ascent round(h * 13 / 16), descent h - ascent, leadings 0;
//                  every glyph h / 2 px wide (integer division), or the requested width when given.
#pragma once

#include <memory>

#include "platform/gdi/surface.h"
#include "platform/headless/drawing_log.h"

namespace platform::headless {

struct SurfaceGeometry {
    int width = 640;
    int height = 400;
    int dpiX = 96;
    int dpiY = 96;
};

class HeadlessSurface final : public Surface {
public:
    // The log may be shared, so that it outlives the surface for a test to read.
    explicit HeadlessSurface(SurfaceGeometry geometry = {},
                             std::shared_ptr<DrawingLog> log = std::make_shared<DrawingLog>());

    DrawingLog& log() { return *log_; }
    const std::shared_ptr<DrawingLog>& sharedLog() const { return log_; }

    int width() const override { return geometry_.width; }
    int height() const override { return geometry_.height; }
    int dpiX() const override { return geometry_.dpiX; }
    int dpiY() const override { return geometry_.dpiY; }

    FontMetrics fontMetrics(const FontRequest& font) override;
    int textWidth(const FontRequest& font, std::string_view text) override;

    void fillRect(DeviceRect rect, uint32_t colorref) override;
    void drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) override;
    void drawText(const TextRun& run) override;

private:
    SurfaceGeometry geometry_;
    std::shared_ptr<DrawingLog> log_;
};

// The fixed metrics above, for tests that compute expected positions.
FontMetrics HeadlessFontMetrics(const FontRequest& font);
int HeadlessGlyphWidth(const FontRequest& font);

}  // namespace platform::headless
