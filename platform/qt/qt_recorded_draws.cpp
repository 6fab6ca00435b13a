#include "platform/qt/qt_recorded_draws.h"

#include <QPainter>

#include "platform/qt/qt_draw_ops.h"

namespace platform::qt {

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
            TextRun run;
            run.origin = draw.from;
            run.colorref = draw.colorref;
            run.clip = draw.clipped ? &draw.rect : nullptr;
            PaintText(painter, draw.font, draw.characters, run);
            break;
        }
        }
    }
}

}  // namespace platform::qt
