// SPDX-License-Identifier: GPL-3.0-or-later
// A window's surface: width x height device-independent pixels at a pixel ratio.
//
// It keeps what it is told to draw as a list of operations. A window shows the list by drawing it
// into its own backing store; the pixels of an image are made only when image() asks for them.
#pragma once

#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/gdi/surface.h"
#include "platform/qt/drawing/fonts.h"
#include "platform/qt/drawing/recorded_draws.h"

namespace platform::qt {

class QtWindowSurface final : public Surface {
public:
    // A ratio of 2 gives an image twice the size, drawn crisp at whole pixels. A size the
    // image cannot have gives a null image, on which drawing does nothing.
    QtWindowSurface(int width, int height, double devicePixelRatio);
    QtWindowSurface(const QtWindowSurface&) = delete;
    QtWindowSurface& operator=(const QtWindowSurface&) = delete;

    // Everything drawn so far, as pixels. Carries its devicePixelRatio, so it shows at width x
    // height on the screen. A copy taken now keeps exactly these pixels.
    const QImage& image() const;
    // Everything drawn so far, as the operations a window replays.
    DrawSnapshot snapshot() const;

    int width() const override { return width_; }
    int height() const override { return height_; }
    int dpiX() const override { return kDpi; }
    int dpiY() const override { return kDpi; }

    FontMetrics fontMetrics(const FontRequest& font) override;
    int textWidth(const FontRequest& font, std::string_view text) override;

    void fillRect(DeviceRect rect, uint32_t colorref) override;
    void drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) override;
    void drawText(const TextRun& run) override;

private:
    static constexpr int kDpi = 96;

    bool covers(const DeviceRect& rect) const;
    // A new list that begins with a fill of everything: what was drawn before cannot show.
    void startOver(uint32_t colorref);

    int width_;
    int height_;
    double ratio_;
    bool drawable_;  // false for a size the image cannot have
    std::shared_ptr<RecordedDraws> draws_;
    uint64_t generation_ = 0;  // counts the lists started, so the image knows when one was replaced

    // The pixels, made on request from the draws not yet painted on them.
    mutable QImage image_;
    mutable std::optional<QPainter> painter_;  // after image_: it ends before the image goes
    mutable uint64_t paintedGeneration_ = 0;
    mutable std::size_t painted_ = 0;
    QtFontCache fonts_;
};

}  // namespace platform::qt
