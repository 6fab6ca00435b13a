// SPDX-License-Identifier: GPL-3.0-or-later
// A window surface's drawing kept as the operations it was told (platform/gdi/drawing_record.h), not
// as pixels: the window shows them by drawing them into its own backing store, so no second
// full-size image is ever held.
#pragma once

#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/drawing_record.h"
#include "platform/qt/drawing/measured_texts.h"

class QPainter;

namespace platform::qt {

// One operation of the record, with what the window needs to paint it again cheaply.
struct RecordedDraw {
    RecordedOperation operation;
    // A text: its font, its characters, its glyphs shaped once, and whether its clip is painted
    // (glyphs well inside their clip need none).
    QFont font;
    QString characters;
    std::shared_ptr<const QtMeasuredTexts::Shaped> shaped;
    bool clipped = false;
    QRect bounds;  // no pixel it paints lies outside, in device-independent pixels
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

// Where the pixels of two snapshots may differ: everything when they differ in size or in what they
// begin with, else only where either of them drew after its first fill.
QRegion ChangedArea(const DrawSnapshot& before, const DrawSnapshot& after);

// Draws [begin, end) of the list with the painter, in order.
void ReplayDraws(QPainter& painter, const RecordedDraws& draws, std::size_t begin, std::size_t end);

}  // namespace platform::qt
