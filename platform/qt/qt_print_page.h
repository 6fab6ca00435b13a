// A printer's page: measured on the printer, its drawing kept until the page is handed over.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/qt/qt_fonts.h"
#include "platform/surface.h"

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

    // Paints the kept drawing, asking keepGoing every few operations and once more at the end.
    // False as soon as keepGoing answers false.
    bool replay(QPainter& painter, const std::function<bool()>& keepGoing);
    void clear() { operations_.clear(); }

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

    void paint(QPainter& painter, const Operation& operation);

    int width_;
    int height_;
    int dpiX_;
    int dpiY_;
    QtFontCache fonts_;
    std::vector<Operation> operations_;
};

}  // namespace platform::qt
