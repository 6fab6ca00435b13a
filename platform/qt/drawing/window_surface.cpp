// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing/window_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/qt/drawing/draw_ops.h"

namespace platform::qt {
namespace {
// Beyond any screen, and far below what makes the image's byte count overflow.
constexpr double kMaxImageSide = 32768.0;
constexpr uint32_t kWhite = 0x00FFFFFF;
// Antialiased edges at fractional pixel ratios reach a little beyond a shape's own pixels.
constexpr int kEdge = 2;

QRect Around(int left, int top, int right, int bottom) {
    return QRect(QPoint(left - kEdge, top - kEdge), QPoint(right + kEdge - 1, bottom + kEdge - 1));
}

double UsableRatio(double ratio) { return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0; }

bool Drawable(int width, int height, double ratio) {
    return width > 0 && height > 0 && std::ceil(width * ratio) <= kMaxImageSide &&
           std::ceil(height * ratio) <= kMaxImageSide;
}
}  // namespace

QtWindowSurface::QtWindowSurface(int width, int height, double devicePixelRatio)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      ratio_(UsableRatio(devicePixelRatio)),
      drawable_(Drawable(width, height, ratio_)),
      fonts_(nullptr, kDpi) {
    startOver(kWhite);
}

void QtWindowSurface::startOver(uint32_t colorref) {
    // A snapshot shown by a window keeps the old list; nothing more is added to it.
    draws_ = std::make_shared<RecordedDraws>();
    ++generation_;
    if (!drawable_) return;
    RecordedDraw fill;
    fill.operation = RecordedFill{DeviceRect{0, 0, width_, height_}, colorref};
    fill.bounds = Around(0, 0, width_, height_);
    draws_->push_back(std::move(fill));
}

const QImage& QtWindowSurface::image() const {
    if (!drawable_) return image_;
    if (image_.isNull()) {
        image_ = QImage(static_cast<int>(std::ceil(width_ * ratio_)), static_cast<int>(std::ceil(height_ * ratio_)),
                        QImage::Format_RGB32);
        if (image_.isNull()) return image_;
        image_.setDevicePixelRatio(ratio_);
        paintedGeneration_ = 0;
    }
    if (paintedGeneration_ != generation_) {
        // The list begins with a fill of everything.
        painter_.reset();
        image_.fill(ColorOf(std::get<RecordedFill>(draws_->front().operation).colorref));
        paintedGeneration_ = generation_;
        painted_ = 1;
    }
    if (painted_ < draws_->size()) {
        if (!painter_) painter_.emplace(&image_);
        ReplayDraws(*painter_, *draws_, painted_, draws_->size());
        painted_ = draws_->size();
    }
    // A copy taken now must keep these pixels: the painter ends.
    painter_.reset();
    return image_;
}

DrawSnapshot QtWindowSurface::snapshot() const { return DrawSnapshot{draws_, draws_->size(), width_, height_, ratio_}; }

// Whether the rectangle takes in every pixel of the surface, fractional pixel ratios included.
bool QtWindowSurface::covers(const DeviceRect& rect) const {
    return rect.left <= 0 && rect.top <= 0 && rect.right * ratio_ >= std::ceil(width_ * ratio_) &&
           rect.bottom * ratio_ >= std::ceil(height_ * ratio_);
}

FontMetrics QtWindowSurface::fontMetrics(const FontRequest& font) { return fonts_.metrics(font); }

int QtWindowSurface::textWidth(const FontRequest& font, std::string_view text) { return fonts_.textWidth(font, text); }

void QtWindowSurface::fillRect(DeviceRect rect, uint32_t colorref) {
    if (!drawable_) return;
    if (covers(rect)) {
        startOver(colorref);
        return;
    }
    RecordedDraw fill;
    fill.operation = RecordedFill{rect, colorref};
    fill.bounds = Around(rect.left, rect.top, rect.right, rect.bottom);
    draws_->push_back(std::move(fill));
}

void QtWindowSurface::drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) {
    if (!drawable_) return;
    RecordedDraw line;
    line.operation = RecordedLine{from, to, penWidth, colorref};
    const int reach = std::max(1, penWidth);
    line.bounds = Around(std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach, std::max(from.x, to.x) + reach,
                         std::max(from.y, to.y) + reach);
    draws_->push_back(std::move(line));
}

void QtWindowSurface::drawText(const TextRun& run) {
    if (!drawable_) return;
    const FontRequest systemFont;
    const FontRequest& request = run.font != nullptr ? *run.font : systemFont;
    RecordedDraw text;
    text.clipped = run.clip != nullptr;
    text.font = fonts_.font(request);
    const QtMeasuredTexts::Text& shaped = fonts_.shaped(request, run.text);
    if (shaped.characters.isEmpty()) return;
    text.operation = RecordText(run);
    text.characters = shaped.characters;
    text.shaped = shaped.shaped;
    const QRect& ink = text.shaped->ink;
    text.bounds = Around(run.origin.x + ink.left(), run.origin.y + ink.top(), run.origin.x + ink.right() + 1,
                         run.origin.y + ink.bottom() + 1);
    if (run.clip != nullptr) {
        const QRect clip(run.clip->left, run.clip->top, run.clip->right - run.clip->left,
                         run.clip->bottom - run.clip->top);
        // Glyphs well inside their clip are drawn unclipped: the same pixels, without a clip on
        // the painter for every text.
        if (!text.shaped->glyphs.isEmpty() && clip.contains(text.bounds)) text.clipped = false;
        text.bounds &= Around(run.clip->left, run.clip->top, run.clip->right, run.clip->bottom);
    }
    draws_->push_back(std::move(text));
}

}  // namespace platform::qt
