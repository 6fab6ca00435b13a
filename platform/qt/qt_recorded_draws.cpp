// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_recorded_draws.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt/qt_draw_ops.h"

namespace platform::qt {

namespace {

// The changed area is kept as whole tiles: a few hundred overlapping shapes become a short list of
// rectangles at once, which the painter clips to and the display takes cheaply.
constexpr int kTile = 32;

// A grid of flags, one per tile, with sizes rounded up so that a partial tile at the edge counts:
// a width of 100 gives (100 + 31) / 32 = 4 columns.
class TileMap {
public:
    TileMap(int width, int height)
        : columns_((width + kTile - 1) / kTile),
          rows_((height + kTile - 1) / kTile),
          marked_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false) {}

    void mark(const QRect& bounds) {
        if (bounds.isEmpty()) return;
        // Clamping keeps the indices inside the grid for shapes that stick out of it. QRect's
        // right and bottom are inclusive, so x from 32 to 63 marks column 1 alone, while 40 to 70
        // marks columns 1 and 2.
        const int left = std::max(0, bounds.left() / kTile);
        const int top = std::max(0, bounds.top() / kTile);
        const int right = std::min(columns_ - 1, bounds.right() / kTile);
        const int bottom = std::min(rows_ - 1, bounds.bottom() / kTile);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column) marked_[index(column, row)] = true;
    }

    void mark(const RecordedDraws& draws, std::size_t begin, std::size_t end) {
        for (std::size_t n = begin; n < end && n < draws.size(); ++n) mark(draws[n].bounds);
    }

    // Runs of marked tiles, row by row: y-x sorted and not overlapping, as QRegion::setRects wants.
    QRegion region() const {
        std::vector<QRect> runs;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_;) {
                if (!marked_[index(column, row)]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && marked_[index(column, row)]) ++column;
                // Columns 1 to 3 marked in row 2 become one rectangle at (32, 64), 96 wide and 32
                // high.
                runs.emplace_back(first * kTile, row * kTile, (column - first) * kTile, kTile);
            }
        }
        QRegion area;
        if (!runs.empty()) area.setRects(runs.data(), static_cast<int>(runs.size()));
        return area;
    }

private:
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int columns_;
    int rows_;
    std::vector<bool> marked_;
};

// Whether two snapshots can be compared draw by draw: same size and pixel ratio, and both opening
// with the same fill. The counts are tested first because front() needs a list that isn't empty.
bool SameStart(const DrawSnapshot& before, const DrawSnapshot& after) {
    if (before.draws == nullptr || after.draws == nullptr || before.count == 0 || after.count == 0) return false;
    if (before.width != after.width || before.height != after.height ||
        before.devicePixelRatio != after.devicePixelRatio)
        return false;
    const RecordedDraw& first = before.draws->front();
    const RecordedDraw& next = after.draws->front();
    return first.kind == RecordedDraw::Kind::Fill && next.kind == RecordedDraw::Kind::Fill &&
           first.colorref == next.colorref && first.rect == next.rect;
}

// The glyphs of a text shaped when it was first drawn; the same pixels as drawing its characters.
void PaintGlyphs(QPainter& painter, const RecordedDraw& draw) {
    // An empty clip lets nothing show, so the painter is left alone.
    if (draw.clipped && (draw.rect.right <= draw.rect.left || draw.rect.bottom <= draw.rect.top)) return;
    // The clip and pen set below must not reach the draws that follow; restore() undoes both.
    painter.save();
    if (draw.clipped)
        painter.setClipRect(
            QRect(draw.rect.left, draw.rect.top, draw.rect.right - draw.rect.left, draw.rect.bottom - draw.rect.top));
    painter.setPen(ColorOf(draw.colorref));
    // Glyph runs are placed by the top of the text, one ascent above from.y: with y at 50 and an
    // ascent of 12 they go to 38.
    const QPointF top(draw.from.x, draw.from.y - draw.shaped->ascent);
    for (const QGlyphRun& run : draw.shaped->glyphs) painter.drawGlyphRun(top, run);
    painter.restore();
}

}  // namespace

// The area to repaint to get from one snapshot to the other. Without a common start it is the
// larger width by the larger height, which covers both pictures.
QRegion ChangedArea(const DrawSnapshot& before, const DrawSnapshot& after) {
    const QRect everything(0, 0, std::max(before.width, after.width), std::max(before.height, after.height));
    if (!SameStart(before, after)) return QRegion(everything);
    TileMap tiles(after.width, after.height);
    // This relies on a shared list changing only by draws added at its end. Going from a count of
    // 10 to 14 marks draws 10 to 13.
    if (before.draws == after.draws && before.count <= after.count) {
        // The same list, grown: only what was added is new.
        tiles.mark(*after.draws, before.count, after.count);
    } else {
        // Old draws are marked because their pixels must be cleared, new ones because theirs must
        // appear. Both start at 1, since draw 0 is the fill that SameStart found equal. A shared
        // list whose count shrank comes here too.
        tiles.mark(*before.draws, 1, before.count);
        tiles.mark(*after.draws, 1, after.count);
    }
    // Edge tiles can reach past the picture, so the region is cut back to it.
    return tiles.region() & everything;
}

// Paints draws begin up to but not including end, in recorded order, since later ones cover
// earlier ones. An end beyond the list stops at its last draw.
void ReplayDraws(QPainter& painter, const RecordedDraws& draws, std::size_t begin, std::size_t end) {
    for (std::size_t n = begin; n < end && n < draws.size(); ++n) {
        const RecordedDraw& draw = draws[n];
        switch (draw.kind) {
        case RecordedDraw::Kind::Fill:
            PaintFill(painter, draw.rect, draw.colorref);
            break;
        case RecordedDraw::Kind::Line:
            PaintLine(painter, draw.from, draw.to, draw.penWidth, draw.colorref);
            break;
        case RecordedDraw::Kind::Text: {
            // A text without shaped glyphs falls through to being drawn from its characters and
            // font.
            if (draw.shaped != nullptr && !draw.shaped->glyphs.isEmpty()) {
                PaintGlyphs(painter, draw);
                break;
            }
            TextRun run;
            run.origin = draw.from;
            run.colorref = draw.colorref;
            // The clip points into the recorded draw, so the list must stay unchanged during the
            // call; null means unclipped.
            run.clip = draw.clipped ? &draw.rect : nullptr;
            PaintText(painter, draw.font, draw.characters, run);
            break;
        }
        }
    }
}

}  // namespace platform::qt
