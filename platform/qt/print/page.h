// SPDX-License-Identifier: GPL-3.0-or-later
// A printer's page, measured on the printer, and the pages of the job handed over so far.
// Nothing reaches the printer before the job ends: a job abandoned midway prints nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/qt/drawing/fonts.h"

class QPaintDevice;
class QPainter;

namespace platform::qt {

class QtPrintPage final : public Surface {
public:
    // The page is the device's paintable area, in its pixels, at its resolution.
    explicit QtPrintPage(const QPaintDevice& device);

    int width() const override { return width_; }
    int height() const override { return height_; }
    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }

    FontMetrics fontMetrics(const FontRequest& font) override;
    int textWidth(const FontRequest& font, std::string_view text) override;

    void fillRect(DeviceRect rect, uint32_t colorref) override;
    void drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) override;
    void drawText(const TextRun& run) override;

    // Adds the page drawn so far to the job, asking keepGoing every few operations and once
    // more at the end. False, and the page dropped, as soon as keepGoing answers false.
    bool handOver(const std::function<bool()>& keepGoing);
    size_t pagesHandedOver() const { return pages_.size(); }
    // Paints the pages handed over; startNextPage comes before each page after the first.
    void paintPages(QPainter& painter, const std::function<bool()>& startNextPage);
    void clear();

private:
    struct Fill {
        DeviceRect rect;
        uint32_t colorref;
    };
    struct Line {
        DevicePoint from;
        DevicePoint to;
        int penWidth;
        uint32_t colorref;
    };
    struct Text {
        DevicePoint origin;
        DevicePoint reference;
        unsigned align;
        std::string text;
        FontRequest font;
        uint32_t colorref;
        std::optional<DeviceRect> clip;
    };
    using Operation = std::variant<Fill, Line, Text>;
    using Drawing = std::vector<Operation>;

    void paint(QPainter& painter, const Operation& operation);

    int width_;
    int height_;
    int dpiX_;
    int dpiY_;
    QtFontCache fonts_;
    Drawing drawing_;
    std::vector<Drawing> pages_;
};

}  // namespace platform::qt
