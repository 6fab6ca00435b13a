// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/print/page.h"

#include <QPaintDevice>
#include <QPainter>

#include "platform/qt/drawing/draw_ops.h"

namespace platform::qt {
namespace {
// A page of the chart is a few hundred operations: a cancel is seen within a few of them.
constexpr size_t kOperationsPerCheck = 16;
}  // namespace

// Size and resolution are read once, so the device must have its layout and resolution set before
// it is passed in.
QtPrintPage::QtPrintPage(const QPaintDevice& device)
    : width_(device.width()),
      height_(device.height()),
      dpiX_(device.logicalDpiX()),
      dpiY_(device.logicalDpiY()),
      fonts_(&device, device.logicalDpiY()) {}

FontMetrics QtPrintPage::fontMetrics(const FontRequest& font) { return fonts_.metrics(font); }

int QtPrintPage::textWidth(const FontRequest& font, std::string_view text) { return fonts_.textWidth(font, text); }

// Nothing is painted here; the loop only paces the questions. With 40 operations it asks before 0,
// 16 and 32 and once at the end, four times; an empty page asks once and is still added. An empty
// keepGoing counts as yes.
bool QtPrintPage::handOver(const std::function<bool()>& keepGoing) {
    auto goOn = [&keepGoing] { return !keepGoing || keepGoing(); };
    bool going = true;
    DrawingRecord& drawing = record();
    for (size_t done = 0; going && done < drawing.operations.size(); done += kOperationsPerCheck) {
        going = goOn();
    }
    going = going && goOn();
    if (going) {
        pages_.push_back(std::move(drawing));
    }
    // Needed on both paths: a dropped page must not show up in the next one, and a moved-from
    // vector has no guaranteed content.
    drawing.operations.clear();
    return going;
}

void QtPrintPage::paintPages(QPainter& painter, const std::function<bool()>& startNextPage) {
    for (size_t page = 0; page < pages_.size(); ++page) {
        // The first page is already open when painting begins. A false answer leaves the remaining
        // pages unpainted.
        if (page > 0 && !startNextPage()) {
            return;
        }
        for (const RecordedOperation& operation : pages_[page].operations) {
            paint(painter, operation);
        }
    }
}

void QtPrintPage::clear() {
    record().operations.clear();
    pages_.clear();
}

void QtPrintPage::paint(QPainter& painter, const RecordedOperation& operation) {
    if (const auto* fill = std::get_if<RecordedFill>(&operation)) {
        PaintFill(painter, fill->rect, fill->colorref);
    } else if (const auto* line = std::get_if<RecordedLine>(&operation)) {
        PaintLine(painter, line->from, line->to, line->penWidth, line->colorref);
    } else if (const auto* text = std::get_if<RecordedText>(&operation)) {
        // The font cache that measured the text also supplies the font to paint it.
        PaintText(painter, fonts_.font(text->font), text->run());
    }
}

}  // namespace platform::qt
