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

QtPrintPage::QtPrintPage(const QPaintDevice& device)
    : width_(device.width()),
      height_(device.height()),
      dpiX_(device.logicalDpiX()),
      dpiY_(device.logicalDpiY()),
      fonts_(&device, device.logicalDpiY()) {}

FontMetrics QtPrintPage::fontMetrics(const FontRequest& font) { return fonts_.metrics(font); }

int QtPrintPage::textWidth(const FontRequest& font, std::string_view text) { return fonts_.textWidth(font, text); }

void QtPrintPage::fillRect(DeviceRect rect, uint32_t colorref) { drawing_.emplace_back(Fill{rect, colorref}); }

void QtPrintPage::drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) {
    drawing_.emplace_back(Line{from, to, penWidth, colorref});
}

void QtPrintPage::drawText(const TextRun& run) {
    Text text{run.origin,
              run.reference,
              run.align,
              std::string(run.text),
              run.font != nullptr ? *run.font : FontRequest{},
              run.colorref,
              run.clip != nullptr ? std::optional<DeviceRect>(*run.clip) : std::nullopt};
    drawing_.emplace_back(std::move(text));
}

bool QtPrintPage::handOver(const std::function<bool()>& keepGoing) {
    auto goOn = [&keepGoing] { return !keepGoing || keepGoing(); };
    bool going = true;
    for (size_t done = 0; going && done < drawing_.size(); done += kOperationsPerCheck) {
        going = goOn();
    }
    going = going && goOn();
    if (going) {
        pages_.push_back(std::move(drawing_));
    }
    drawing_.clear();
    return going;
}

void QtPrintPage::paintPages(QPainter& painter, const std::function<bool()>& startNextPage) {
    for (size_t page = 0; page < pages_.size(); ++page) {
        if (page > 0 && !startNextPage()) {
            return;
        }
        for (const Operation& operation : pages_[page]) {
            paint(painter, operation);
        }
    }
}

void QtPrintPage::clear() {
    drawing_.clear();
    pages_.clear();
}

void QtPrintPage::paint(QPainter& painter, const Operation& operation) {
    if (const auto* fill = std::get_if<Fill>(&operation)) {
        PaintFill(painter, fill->rect, fill->colorref);
    } else if (const auto* line = std::get_if<Line>(&operation)) {
        PaintLine(painter, line->from, line->to, line->penWidth, line->colorref);
    } else if (const auto* text = std::get_if<Text>(&operation)) {
        const TextRun run{text->origin,
                          text->reference,
                          text->align,
                          text->text,
                          &text->font,
                          text->colorref,
                          text->clip ? &*text->clip : nullptr};
        PaintText(painter, fonts_.font(text->font), run);
    }
}

}  // namespace platform::qt
