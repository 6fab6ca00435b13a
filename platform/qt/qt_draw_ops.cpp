/*
 * Paints fills, lines and text through a QPainter that the caller owns, from device coordinates
 * and colours packed in 32 bits. Level and upright lines, and slanted ones one pixel wide, are
 * first broken into rectangles by LineCells and then filled, so which pixels they cover is decided
 * here and not by Qt's pen. Only wider slanted lines go to the pen. Where a function changes the
 * painter's pen, font, clip or hints, it saves and restores its state around that.
 */
#include "platform/qt/qt_draw_ops.h"

#include <algorithm>
#include <cstdlib>

#include <QPainter>
#include <QPen>

#include "platform/qt/cp1252.h"

namespace platform::qt {
namespace {
void FillCells(QPainter& painter, int left, int top, int right, int bottom, const QColor& color) {
    // The right and bottom edges lie outside: left 2 and right 5 fill columns 2, 3 and 4. Empty or
    // reversed rectangles paint nothing.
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
    // From (0,0) to (3,1) dx is 3, dy is -1 and the error starts at 2; the cells are (0,0), (1,0)
    // and (2,1).
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    while (x != to.x || y != to.y) {
        cells.push_back({x, y, x + 1, y + 1});
        // Both tests below need the error as it was before either step; a diagonal move takes
        // both.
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
}  // namespace

QColor ColorOf(uint32_t colorref) {
    // Red is in the lowest byte: 0x0000FF is pure red, 0xFF0000 pure blue.
    return QColor(static_cast<int>(colorref & 0xFF), static_cast<int>((colorref >> 8) & 0xFF),
                  static_cast<int>((colorref >> 16) & 0xFF));
}

void PaintFill(QPainter& painter, DeviceRect rect, uint32_t colorref) {
    FillCells(painter, rect.left, rect.top, rect.right, rect.bottom, ColorOf(colorref));
}

// Straight lines are filled cells: a band penWidth wide, centred on the line, ending before `to`.
bool LineCells(DevicePoint from, DevicePoint to, int penWidth, std::vector<DeviceRect>& cells) {
    const int width = std::max(1, penWidth);
    // An even width has its extra row or column on the smaller side: width 4 at y 10 covers rows 8
    // to 11, width 3 rows 9 to 11.
    const int bandStart = -(width / 2);
    if (from.y == to.y) {
        // Drawn backwards, the start still belongs to the line and the end does not: from x 5 to x
        // 2 fills 3, 4 and 5. Equal points give an empty span and no cell.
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
        // No cell has been added; the caller has to draw the line itself.
        return false;
    }
    return true;
}

void PaintLine(QPainter& painter, DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) {
    const QColor color = ColorOf(colorref);
    std::vector<DeviceRect> cells;
    if (LineCells(from, to, penWidth, cells)) {
        for (const DeviceRect& cell : cells) FillCells(painter, cell.left, cell.top, cell.right, cell.bottom, color);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The flat cap keeps the wide pen from reaching past the end points.
    painter.setPen(QPen(color, std::max(1, penWidth), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    painter.restore();
}

void PaintText(QPainter& painter, const QFont& font, const TextRun& run) {
    PaintText(painter, font, DecodeCp1252(run.text), run);
}

void PaintText(QPainter& painter, const QFont& font, const QString& characters, const TextRun& run) {
    if (characters.isEmpty()) {
        return;
    }
    // A null clip means unclipped, while an empty one means that nothing can show.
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
