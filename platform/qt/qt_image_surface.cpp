#include "platform/qt/qt_image_surface.h"

#include <cmath>
#include <utility>

#include "platform/qt/qt_draw_ops.h"

namespace platform::qt {
namespace {
// Beyond any screen, and far below what makes the image's byte count overflow.
constexpr double kMaxImageSide = 32768.0;

double UsableRatio(double ratio) { return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0; }

QImage MakeImage(int pixelsWide, int pixelsHigh, double ratio, const QColor& color) {
    QImage image(pixelsWide, pixelsHigh, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    image.fill(color);
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage MakeWhiteImage(int width, int height, double ratio) {
    if (width <= 0 || height <= 0) {
        return QImage();
    }
    const double pixelsWide = std::ceil(width * ratio);
    const double pixelsHigh = std::ceil(height * ratio);
    if (pixelsWide > kMaxImageSide || pixelsHigh > kMaxImageSide) {
        return QImage();
    }
    return MakeImage(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh), ratio, Qt::white);
}
}  // namespace

QtImageSurface::QtImageSurface(int width, int height, double devicePixelRatio)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      image_(MakeWhiteImage(width, height, UsableRatio(devicePixelRatio))),
      fonts_(nullptr, kDpi) {}

const QImage& QtImageSurface::image() const {
    painter_.reset();
    return image_;
}

QPainter* QtImageSurface::painter() {
    if (image_.isNull()) {
        return nullptr;
    }
    if (!painter_) {
        painter_.emplace(&image_);
    }
    return &*painter_;
}

// Whether the rectangle takes in every pixel of the image, fractional pixel ratios included.
bool QtImageSurface::covers(const DeviceRect& rect) const {
    const double ratio = image_.devicePixelRatio();
    return rect.left <= 0 && rect.top <= 0 && rect.right * ratio >= image_.width() &&
           rect.bottom * ratio >= image_.height();
}

FontMetrics QtImageSurface::fontMetrics(const FontRequest& font) { return fonts_.metrics(font); }

int QtImageSurface::textWidth(const FontRequest& font, std::string_view text) { return fonts_.textWidth(font, text); }

void QtImageSurface::fillRect(DeviceRect rect, uint32_t colorref) {
    if (image_.isNull()) {
        return;
    }
    // An image shown on the screen shares its pixels with the window: painting on it would first
    // copy them all. A fill of the whole image (the erasing before each paint) needs none of them.
    if (!painter_ && !image_.isDetached() && covers(rect)) {
        QImage fresh = MakeImage(image_.width(), image_.height(), image_.devicePixelRatio(), ColorOf(colorref));
        if (!fresh.isNull()) {
            image_ = std::move(fresh);
            return;
        }
    }
    PaintFill(*painter(), rect, colorref);
}

void QtImageSurface::drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) {
    if (QPainter* open = painter()) {
        PaintLine(*open, from, to, penWidth, colorref);
    }
}

void QtImageSurface::drawText(const TextRun& run) {
    QPainter* open = painter();
    if (open == nullptr) {
        return;
    }
    const FontRequest systemFont;
    const FontRequest& request = run.font != nullptr ? *run.font : systemFont;
    PaintText(*open, fonts_.font(request), fonts_.characters(request, run.text), run);
}

}  // namespace platform::qt
