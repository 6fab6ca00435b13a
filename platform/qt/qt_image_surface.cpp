#include "platform/qt/qt_image_surface.h"

#include <cmath>

#include <QPainter>

#include "platform/qt/qt_draw_ops.h"

namespace platform::qt {
namespace {
// Beyond any screen, and far below what makes the image's byte count overflow.
constexpr double kMaxImageSide = 32768.0;

double UsableRatio(double ratio) { return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0; }

QImage MakeWhiteImage(int width, int height, double ratio) {
    if (width <= 0 || height <= 0) {
        return QImage();
    }
    const double pixelsWide = std::ceil(width * ratio);
    const double pixelsHigh = std::ceil(height * ratio);
    if (pixelsWide > kMaxImageSide || pixelsHigh > kMaxImageSide) {
        return QImage();
    }
    QImage image(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh), QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::white);
    image.setDevicePixelRatio(ratio);
    return image;
}
}  // namespace

QtImageSurface::QtImageSurface(int width, int height, double devicePixelRatio)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      image_(MakeWhiteImage(width, height, UsableRatio(devicePixelRatio))),
      fonts_(nullptr, kDpi) {}

FontMetrics QtImageSurface::fontMetrics(const FontRequest& font) { return fonts_.metrics(font); }

int QtImageSurface::textWidth(const FontRequest& font, std::string_view text) { return fonts_.textWidth(font, text); }

void QtImageSurface::fillRect(DeviceRect rect, uint32_t colorref) {
    if (!image_.isNull()) {
        QPainter painter(&image_);
        PaintFill(painter, rect, colorref);
    }
}

void QtImageSurface::drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) {
    if (!image_.isNull()) {
        QPainter painter(&image_);
        PaintLine(painter, from, to, penWidth, colorref);
    }
}

void QtImageSurface::drawText(const TextRun& run) {
    if (!image_.isNull()) {
        const FontRequest systemFont;
        const QFont& font = fonts_.font(run.font != nullptr ? *run.font : systemFont);
        QPainter painter(&image_);
        PaintText(painter, font, run);
    }
}

}  // namespace platform::qt
