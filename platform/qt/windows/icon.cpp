// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/icon.h"

#include <QByteArray>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace platform::qt {

// Parses the SVG once and renders it anew for each icon size, so that no size is scaled from
// another's pixels.
QIcon IconFromSvg(std::span<const uint8_t> svg) {
    if (svg.empty()) return QIcon();
    QSvgRenderer renderer(QByteArray(reinterpret_cast<const char*>(svg.data()), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid()) return QIcon();
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace platform::qt
