// SPDX-License-Identifier: GPL-3.0-or-later
// A printer's page, measured on the printer, and the pages of the job handed over so far.
// Nothing reaches the printer before the job ends: a job abandoned midway prints nothing.
#pragma once

#include <functional>
#include <vector>

#include "platform/gdi/drawing_record.h"
#include "platform/qt/drawing/fonts.h"

class QPaintDevice;
class QPainter;

namespace platform::qt {

class QtPrintPage final : public RecordingSurface {
public:
    // The page is the device's paintable area, in its pixels, at its resolution.
    explicit QtPrintPage(const QPaintDevice& device);

    int width() const override { return width_; }
    int height() const override { return height_; }
    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }

    FontMetrics fontMetrics(const FontRequest& font) override;
    int textWidth(const FontRequest& font, std::string_view text) override;

    // Adds the page drawn so far to the job, asking keepGoing every few operations and once
    // more at the end. False, and the page dropped, as soon as keepGoing answers false.
    bool handOver(const std::function<bool()>& keepGoing);
    size_t pagesHandedOver() const { return pages_.size(); }
    // Paints the pages handed over; startNextPage comes before each page after the first.
    void paintPages(QPainter& painter, const std::function<bool()>& startNextPage);
    void clear();

private:
    void paint(QPainter& painter, const RecordedOperation& operation);

    int width_;
    int height_;
    int dpiX_;
    int dpiY_;
    QtFontCache fonts_;
    std::vector<DrawingRecord> pages_;
};

}  // namespace platform::qt
