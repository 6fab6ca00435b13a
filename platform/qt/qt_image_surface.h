// A window's surface: an image of width x height device-independent pixels at a pixel ratio.
//
// One painter stays open on the image from the first draw until the image is read, so that the
// many small draws of a paint do not each set up a painter of their own.
#pragma once

#include <optional>

#include <QImage>
#include <QPainter>

#include "platform/qt/qt_fonts.h"
#include "platform/gdi/surface.h"

namespace platform::qt {

class QtImageSurface final : public Surface {
public:
    // A ratio of 2 gives an image twice the size, drawn crisp at whole pixels. A size the
    // image cannot have gives a null image, on which drawing does nothing.
    QtImageSurface(int width, int height, double devicePixelRatio);
    QtImageSurface(const QtImageSurface&) = delete;
    QtImageSurface& operator=(const QtImageSurface&) = delete;

    // Everything drawn so far. Carries its devicePixelRatio, so it shows at width x height on
    // the screen. Ends the open painter: a copy taken now keeps exactly these pixels.
    const QImage& image() const;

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

    // The open painter; nullptr for a null image.
    QPainter* painter();
    bool covers(const DeviceRect& rect) const;

    int width_;
    int height_;
    QImage image_;
    mutable std::optional<QPainter> painter_;  // after image_: it ends before the image goes
    QtFontCache fonts_;
};

}  // namespace platform::qt
