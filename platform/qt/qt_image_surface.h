// A window's surface: an image of width x height device-independent pixels at a pixel ratio.
#pragma once

#include <QImage>

#include "platform/qt/qt_fonts.h"
#include "platform/surface.h"

namespace platform::qt {

class QtImageSurface final : public Surface {
public:
    // A ratio of 2 gives an image twice the size, drawn crisp at whole pixels. A size the
    // image cannot have gives a null image, on which drawing does nothing.
    QtImageSurface(int width, int height, double devicePixelRatio);

    // Carries its devicePixelRatio, so it shows at width x height on the screen.
    const QImage& image() const { return image_; }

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

    int width_;
    int height_;
    QImage image_;
    QtFontCache fonts_;
};

}  // namespace platform::qt
