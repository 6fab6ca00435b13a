// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/images/svg_icon.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace platform::qt {
namespace {

// Rasterises SVG bytes, either into an icon holding square pixmaps of several sizes or into one
// square PNG. Both ways parse the bytes once through LoadSvg, return an empty result when that
// gives null, then fill a target with transparency and have DrawSvg paint on it. This limit bounds
// the side of the PNG only: at 4 bytes a pixel, the largest image takes 64 MiB.
constexpr int kLargestIcon = 4096;

// The parsed image; nullptr when the bytes are no SVG image.
std::unique_ptr<QSvgRenderer> LoadSvg(std::span<const uint8_t> svg) {
    if (svg.empty()) return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(
        QByteArray(reinterpret_cast<const char*>(svg.data()), static_cast<qsizetype>(svg.size())));
    return renderer->isValid() ? std::move(renderer) : nullptr;
}

// The image drawn over the whole of a device already filled with transparency.
void DrawSvg(QSvgRenderer& renderer, QPaintDevice& device) {
    // The painter ends when this function returns, so the caller then holds finished pixels to add
    // or save.
    QPainter painter(&device);
    renderer.render(&painter);
}

}  // namespace

QIcon IconFromSvg(std::span<const uint8_t> svg) {
    const std::unique_ptr<QSvgRenderer> renderer = LoadSvg(svg);
    if (renderer == nullptr) return QIcon();
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        DrawSvg(*renderer, pixmap);
        icon.addPixmap(pixmap);
    }
    return icon;
}

std::vector<uint8_t> RenderSvgPng(std::span<const uint8_t> svg, int size) {
    if (size <= 0 || size > kLargestIcon) return {};
    const std::unique_ptr<QSvgRenderer> renderer = LoadSvg(svg);
    if (renderer == nullptr) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    DrawSvg(*renderer, image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // An image that could not be allocated is null and ends here, as does a failed save, so no
    // partial PNG is returned.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace platform::qt
