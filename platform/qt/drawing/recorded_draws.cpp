// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing/recorded_draws.h"

#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/qt/drawing/draw_ops.h"

namespace platform::qt {

namespace {

// The changed area is kept as whole tiles: a few hundred overlapping shapes become a short list of
// rectangles at once, which the painter clips to and the display takes cheaply.
constexpr int kTile = 16;

class TileMap {
public:
    TileMap(int width, int height)
        : columns_((width + kTile - 1) / kTile),
          rows_((height + kTile - 1) / kTile),
          marked_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false) {}

    void mark(const QRect& bounds) {
        if (bounds.isEmpty()) return;
        const int left = std::max(0, bounds.left() / kTile);
        const int top = std::max(0, bounds.top() / kTile);
        const int right = std::min(columns_ - 1, bounds.right() / kTile);
        const int bottom = std::min(rows_ - 1, bounds.bottom() / kTile);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column) marked_[index(column, row)] = true;
    }

    // Runs of marked tiles, rows of the same runs taken together: y-x sorted and not overlapping,
    // as QRegion::setRects wants.
    QRegion region() const {
        std::vector<QRect> runs;
        std::size_t bandStart = 0;  // the first run of the band above
        bool inBand = false;        // whether the row above had any runs
        for (int row = 0; row < rows_; ++row) {
            const std::size_t rowStart = runs.size();
            for (int column = 0; column < columns_;) {
                if (!marked_[index(column, row)]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && marked_[index(column, row)]) ++column;
                runs.emplace_back(first * kTile, row * kTile, (column - first) * kTile, kTile);
            }
            if (inBand && SameRuns(runs, bandStart, rowStart, runs.size())) {
                // The row repeats the band above: the band grows down instead.
                runs.resize(rowStart);
                for (std::size_t n = bandStart; n < rowStart; ++n) runs[n].setBottom(runs[n].bottom() + kTile);
            } else {
                bandStart = rowStart;
                inBand = rowStart < runs.size();
            }
        }
        QRegion area;
        if (!runs.empty()) area.setRects(runs.data(), static_cast<int>(runs.size()));
        return area;
    }

private:
    static bool SameRuns(const std::vector<QRect>& runs, std::size_t band, std::size_t row, std::size_t end) {
        if (row - band != end - row) return false;
        for (std::size_t n = 0; n < row - band; ++n)
            if (runs[band + n].left() != runs[row + n].left() || runs[band + n].right() != runs[row + n].right())
                return false;
        return true;
    }

    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int columns_;
    int rows_;
    std::vector<bool> marked_;
};

uint32_t ColorrefOf(const RecordedOperation& operation) {
    return std::visit([](const auto& drawn) { return drawn.colorref; }, operation);
}

// Where a line starts and a text's baseline begins; nowhere for a fill.
DevicePoint StartOf(const RecordedOperation& operation) {
    if (const auto* line = std::get_if<RecordedLine>(&operation)) return line->from;
    if (const auto* text = std::get_if<RecordedText>(&operation)) return text->origin;
    return DevicePoint{};
}

// Whether two draws put the same pixels in the same places.
bool SameDraw(const RecordedDraw& a, const RecordedDraw& b) {
    if (a.operation.index() != b.operation.index() || ColorrefOf(a.operation) != ColorrefOf(b.operation) ||
        a.bounds != b.bounds || !(StartOf(a.operation) == StartOf(b.operation)))
        return false;
    if (const auto* fill = std::get_if<RecordedFill>(&a.operation))
        return fill->rect == std::get<RecordedFill>(b.operation).rect;
    if (const auto* line = std::get_if<RecordedLine>(&a.operation)) {
        const auto& other = std::get<RecordedLine>(b.operation);
        return line->to == other.to && line->penWidth == other.penWidth;
    }
    if (a.clipped != b.clipped ||
        (a.clipped && !(*std::get<RecordedText>(a.operation).clip == *std::get<RecordedText>(b.operation).clip)))
        return false;
    // One shaping of one text in one font: the same glyphs.
    if (a.shaped != nullptr || b.shaped != nullptr) return a.shaped == b.shaped;
    return a.characters == b.characters && a.font == b.font;
}

std::size_t HashOf(const RecordedDraw& draw) {
    std::size_t h = draw.operation.index();
    const DevicePoint start = StartOf(draw.operation);
    for (const int part : {static_cast<int>(ColorrefOf(draw.operation)), draw.bounds.left(), draw.bounds.top(),
                           draw.bounds.right(), draw.bounds.bottom(), start.x, start.y})
        h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(part));
    return h;
}

// Marks the draws of both lists after their first fill, but for those they have in common in the
// same order: a pixel that only such draws touch is the same in both, and is not painted again.
void MarkDifferences(TileMap& tiles, const DrawSnapshot& before, const DrawSnapshot& after) {
    const RecordedDraws& old = *before.draws;
    const RecordedDraws& now = *after.draws;
    // The earlier draws by their hash, in their order within each hash.
    std::vector<std::pair<std::size_t, std::size_t>> earlier;
    earlier.reserve(before.count);
    for (std::size_t n = 1; n < before.count; ++n) earlier.emplace_back(HashOf(old[n]), n);
    std::sort(earlier.begin(), earlier.end());
    std::vector<bool> kept(before.count, false);
    std::size_t last = 0;  // the draws kept come in the same order in both lists
    for (std::size_t n = 1; n < after.count; ++n) {
        const RecordedDraw& draw = now[n];
        const std::size_t hash = HashOf(draw);
        auto candidate = std::lower_bound(earlier.begin(), earlier.end(), std::pair(hash, last + 1));
        while (candidate != earlier.end() && candidate->first == hash && !SameDraw(old[candidate->second], draw))
            ++candidate;
        if (candidate != earlier.end() && candidate->first == hash) {
            kept[candidate->second] = true;
            last = candidate->second;
        } else {
            tiles.mark(draw.bounds);
        }
    }
    for (std::size_t n = 1; n < before.count; ++n)
        if (!kept[n]) tiles.mark(old[n].bounds);
}

bool SameStart(const DrawSnapshot& before, const DrawSnapshot& after) {
    if (before.draws == nullptr || after.draws == nullptr || before.count == 0 || after.count == 0) return false;
    if (before.width != after.width || before.height != after.height ||
        before.devicePixelRatio != after.devicePixelRatio)
        return false;
    const auto* first = std::get_if<RecordedFill>(&before.draws->front().operation);
    const auto* next = std::get_if<RecordedFill>(&after.draws->front().operation);
    return first != nullptr && next != nullptr && first->colorref == next->colorref && first->rect == next->rect;
}

// The glyphs of a text shaped when it was first drawn; the same pixels as drawing its characters.
void PaintGlyphs(QPainter& painter, const RecordedDraw& draw, const RecordedText& text) {
    if (draw.clipped) {
        const DeviceRect& clip = *text.clip;
        if (clip.right <= clip.left || clip.bottom <= clip.top) return;
    }
    painter.save();
    if (draw.clipped) {
        const DeviceRect& clip = *text.clip;
        painter.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
    }
    painter.setPen(ColorOf(text.colorref));
    const QPointF top(text.origin.x, text.origin.y - draw.shaped->ascent);
    for (const QGlyphRun& run : draw.shaped->glyphs) painter.drawGlyphRun(top, run);
    painter.restore();
}

}  // namespace

QRegion ChangedArea(const DrawSnapshot& before, const DrawSnapshot& after) {
    const QRect everything(0, 0, std::max(before.width, after.width), std::max(before.height, after.height));
    if (!SameStart(before, after)) return QRegion(everything);
    TileMap tiles(after.width, after.height);
    if (before.draws == after.draws && before.count <= after.count) {
        // The same list, grown: only what was added is new.
        for (std::size_t n = before.count; n < after.count; ++n) tiles.mark((*after.draws)[n].bounds);
    } else {
        MarkDifferences(tiles, before, after);
    }
    return tiles.region() & everything;
}

void ReplayDraws(QPainter& painter, const RecordedDraws& draws, std::size_t begin, std::size_t end) {
    for (std::size_t n = begin; n < end && n < draws.size(); ++n) {
        const RecordedDraw& draw = draws[n];
        if (const auto* fill = std::get_if<RecordedFill>(&draw.operation)) {
            PaintFill(painter, fill->rect, fill->colorref);
        } else if (const auto* line = std::get_if<RecordedLine>(&draw.operation)) {
            PaintLine(painter, line->from, line->to, line->penWidth, line->colorref);
        } else if (const auto* text = std::get_if<RecordedText>(&draw.operation)) {
            if (draw.shaped != nullptr && !draw.shaped->glyphs.isEmpty()) {
                PaintGlyphs(painter, draw, *text);
                continue;
            }
            TextRun run;
            run.origin = text->origin;
            run.colorref = text->colorref;
            run.clip = draw.clipped ? &*text->clip : nullptr;
            PaintText(painter, draw.font, draw.characters, run);
        }
    }
}

}  // namespace platform::qt
