// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing rules every Qt surface follows, so that each pixel lands where the layout puts it.
#pragma once

#include <QColor>
#include <vector>

#include "platform/gdi/surface.h"

class QFont;
class QPainter;
class QString;

namespace platform::qt {

QColor ColorOf(uint32_t colorref);  // 0x00BBGGRR

// Exactly [left, right) x [top, bottom); an empty or inverted rectangle paints nothing.
void PaintFill(QPainter& painter, DeviceRect rect, uint32_t colorref);

// The cells a line covers, every point from `from` up to, not including, `to`: one band for a
// straight line, one cell per step of a thin diagonal. False for a thick diagonal, which is drawn
// with a pen instead.
bool LineCells(DevicePoint from, DevicePoint to, int penWidth, std::vector<DeviceRect>& cells);

// Every point from `from` up to, not including, `to`; a zero-length line paints nothing.
void PaintLine(QPainter& painter, DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref);

// The text's baseline starts at run.origin; nothing lands outside run.clip when it is given.
void PaintText(QPainter& painter, const QFont& font, const TextRun& run);
// The same, with run.text already decoded as Windows-1252 into `characters`.
void PaintText(QPainter& painter, const QFont& font, const QString& characters, const TextRun& run);

}  // namespace platform::qt
