// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing/draw_ops.h"

#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/qt/text/encoding.h"

namespace platform::qt {
namespace {
void FillCells(QPainter& painter, int left, int top, int right, int bottom, const QColor& color) {
    if (right > left && bottom > top) {
        painter.fillRect(QRect(left, top, right - left, bottom - top), color);
    }
}

// Bresenham's steps from `from` towards `to`, the end point left out.
void ThinDiagonalCells(DevicePoint from, DevicePoint to, std::vector<DeviceRect>& cells) {
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    while (x != to.x || y != to.y) {
        cells.push_back({x, y, x + 1, y + 1});
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

// Whether the painter scales (a fractional or whole device pixel ratio, a printer's resolution)
// without turning: such lines are laid out in device pixels.
bool ScalesStraight(const QTransform& device) {
    return device.m12() == 0 && device.m21() == 0 && (std::abs(device.m11()) != 1 || std::abs(device.m22()) != 1) &&
           device.m11() != 0 && device.m22() != 0;
}

// One edge of a band in device pixels, rounded to the nearest, so that every edge at the same place
// lands on the same device pixel.
int DeviceEdge(double logical, double scale, double offset) {
    return static_cast<int>(std::lround(logical * scale + offset));
}

// [from, to) along one axis in device pixels: never empty where the logical span is not.
std::pair<int, int> DeviceSpan(int from, int to, double scale, double offset) {
    int a = DeviceEdge(from, scale, offset);
    int b = DeviceEdge(to, scale, offset);
    if (a > b) std::swap(a, b);
    if (a == b && from != to) ++b;
    return {a, b};
}

// A band across the line of `width` logical pixels: the same whole number of device pixels wherever
// the line lies, starting at the device pixel nearest to the band's logical start.
std::pair<int, int> DeviceBand(int start, int width, double scale, double offset) {
    const int thickness = std::max(1, static_cast<int>(std::lround(width * std::abs(scale))));
    // With a flip, the band's logical start is its far edge on the device.
    const int first = scale > 0 ? DeviceEdge(start, scale, offset) : DeviceEdge(start + width, scale, offset);
    return {first, first + thickness};
}

// A horizontal or vertical line under a scaling painter, filled in device pixels.
void PaintScaledStraightLine(QPainter& painter, int left, int top, int right, int bottom, bool horizontal,
                             const QColor& color) {
    const QTransform device = painter.deviceTransform();
    const auto [x0, x1] = horizontal ? DeviceSpan(left, right, device.m11(), device.dx())
                                     : DeviceBand(left, right - left, device.m11(), device.dx());
    const auto [y0, y1] = horizontal ? DeviceBand(top, bottom - top, device.m22(), device.dy())
                                     : DeviceSpan(top, bottom, device.m22(), device.dy());
    painter.save();
    // Undoes the whole scaling, so that the rectangle below is in device pixels.
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    painter.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), color);
    painter.restore();
}

void FillLineCells(QPainter& painter, int left, int top, int right, int bottom, bool horizontal, const QColor& color) {
    if (right <= left || bottom <= top) return;
    if (ScalesStraight(painter.deviceTransform())) {
        PaintScaledStraightLine(painter, left, top, right, bottom, horizontal, color);
        return;
    }
    FillCells(painter, left, top, right, bottom, color);
}
}  // namespace

QColor ColorOf(uint32_t colorref) {
    return QColor(static_cast<int>(colorref & 0xFF), static_cast<int>((colorref >> 8) & 0xFF),
                  static_cast<int>((colorref >> 16) & 0xFF));
}

void PaintFill(QPainter& painter, DeviceRect rect, uint32_t colorref) {
    FillCells(painter, rect.left, rect.top, rect.right, rect.bottom, ColorOf(colorref));
}

// Straight lines are filled cells: a band penWidth wide, centred on the line, ending before `to`.
bool LineCells(DevicePoint from, DevicePoint to, int penWidth, std::vector<DeviceRect>& cells) {
    const int width = std::max(1, penWidth);
    const int bandStart = -(width / 2);
    if (from.y == to.y) {
        const int left = from.x < to.x ? from.x : to.x + 1;
        const int right = from.x < to.x ? to.x : from.x + 1;
        if (right > left) cells.push_back({left, from.y + bandStart, right, from.y + bandStart + width});
    } else if (from.x == to.x) {
        const int top = from.y < to.y ? from.y : to.y + 1;
        const int bottom = from.y < to.y ? to.y : from.y + 1;
        if (bottom > top) cells.push_back({from.x + bandStart, top, from.x + bandStart + width, bottom});
    } else if (width == 1) {
        ThinDiagonalCells(from, to, cells);
    } else {
        return false;
    }
    return true;
}

// Under a scaling painter a straight line's band is a whole number of device pixels, the same for
// every line of a pen, so that no line of the chart comes out thicker than another at a fractional
// scale.
void PaintLine(QPainter& painter, DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) {
    const QColor color = ColorOf(colorref);
    std::vector<DeviceRect> cells;
    if (LineCells(from, to, penWidth, cells)) {
        const bool straight = from.y == to.y || from.x == to.x;
        for (const DeviceRect& cell : cells) {
            if (straight) FillLineCells(painter, cell.left, cell.top, cell.right, cell.bottom, from.y == to.y, color);
            else FillCells(painter, cell.left, cell.top, cell.right, cell.bottom, color);
        }
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(color, std::max(1, penWidth), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    painter.restore();
}

void PaintText(QPainter& painter, const QFont& font, const TextRun& run) {
    PaintText(painter, font, DecodeDrawnText(run.text), run);
}

void PaintText(QPainter& painter, const QFont& font, const QString& characters, const TextRun& run) {
    if (characters.isEmpty()) {
        return;
    }
    const DeviceRect* clip = run.clip;
    if (clip != nullptr && (clip->right <= clip->left || clip->bottom <= clip->top)) {
        return;
    }
    painter.save();
    if (clip != nullptr) {
        painter.setClipRect(QRect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top));
    }
    painter.setFont(font);
    painter.setPen(ColorOf(run.colorref));
    painter.drawText(QPoint(run.origin.x, run.origin.y), characters);
    painter.restore();
}

}  // namespace platform::qt
