// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/images/png.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt/drawing/window_surface.h"
#include "platform/qt/images/png_writer.h"

namespace platform::qt {
namespace {

constexpr int kLargestIcon = 4096;

std::vector<uint8_t> Encode(const QImage& image) {
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

std::vector<uint8_t> EncodeSurfacePng(const Surface& surface) {
    const auto* image = dynamic_cast<const QtImageSurface*>(&surface);
    return image == nullptr ? std::vector<uint8_t>{} : EncodeOpaquePng(image->image());
}

std::vector<uint8_t> RenderSvgPng(std::span<const uint8_t> svg, int size) {
    if (size <= 0 || size > kLargestIcon) return {};
    QSvgRenderer renderer(QByteArray(reinterpret_cast<const char*>(svg.data()), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid()) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return Encode(image);
}

}  // namespace platform::qt
