// A window surface's drawing kept as the operations it was told, not as pixels: the window shows
// them by drawing them into its own backing store, so no second full-size image is ever held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <QFont>
#include <QString>

#include "platform/gdi/surface.h"

class QPainter;

namespace platform::qt {

struct RecordedDraw {
    enum class Kind : uint8_t { Fill, Line, Text };

    Kind kind = Kind::Fill;
    uint32_t colorref = 0;
    DeviceRect rect;   // Fill: the area; Text: the clip, when clipped
    DevicePoint from;  // Line: the start; Text: the baseline origin
    DevicePoint to;    // Line: the end, not drawn
    int penWidth = 0;
    bool clipped = false;
    QFont font;
    QString characters;
};

// Starts with a fill of the whole surface: what lay below it can never show again.
using RecordedDraws = std::vector<RecordedDraw>;

// The first `count` draws of a list: what a surface held when it was presented. The surface may
// go on adding to the same list; what the snapshot shows stays as it was.
struct DrawSnapshot {
    std::shared_ptr<const RecordedDraws> draws;
    std::size_t count = 0;
    int width = 0;  // device-independent pixels
    int height = 0;
    double devicePixelRatio = 1.0;
};

// Draws [begin, end) of the list with the painter, in order.
void ReplayDraws(QPainter& painter, const RecordedDraws& draws, std::size_t begin, std::size_t end);

}  // namespace platform::qt
