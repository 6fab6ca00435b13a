// SPDX-License-Identifier: GPL-3.0-or-later
// Lines at whole and fractional device pixel ratios: every line of one pen equally thick in device
// pixels wherever it lies, connected lines meeting, and a text keeping its place beside its line.
#include <cmath>
#include <set>

#include "platform/qt/drawing/window_surface.h"
#include "tests/platform/qt/qt_test_support.h"

using platform::DevicePoint;
using platform::FontRequest;
using platform::TextRun;
using platform::qt::QtWindowSurface;

namespace {
constexpr uint32_t kBlack = 0x00000000;

// The device rows (columns for a vertical line) that are black across the line at `at`.
int Thickness(const QImage& image, int at, bool horizontal) {
    int count = 0;
    const int extent = horizontal ? image.height() : image.width();
    for (int i = 0; i < extent; ++i)
        count += (horizontal ? image.pixel(at, i) : image.pixel(i, at)) == qRgb(0, 0, 0) ? 1 : 0;
    return count;
}

int Device(int logical, double ratio) { return static_cast<int>(std::floor(logical * ratio)); }

struct ScaleCase {
    double ratio;
    int thinPen;  // device pixels of a 1-pixel pen
    int widePen;  // device pixels of a 2-pixel pen
};
const ScaleCase kScales[] = {{1.0, 1, 2}, {1.5, 2, 3}, {2.0, 2, 4}, {3.0, 3, 6}};

class ScaledLinesTest : public QtTest {};

TEST_F(ScaledLinesTest, EveryLineOfAPenIsEquallyThickWhereverItLies) {
    for (const ScaleCase& scale : kScales) {
        for (const auto& [pen, expected] : {std::pair{1, scale.thinPen}, std::pair{2, scale.widePen}}) {
            std::set<int> horizontal;
            std::set<int> vertical;
            // Every position of one period of the ratio and more: odd and even, before and after .5.
            for (int at = 10; at < 22; ++at) {
                QtWindowSurface across(80, 40, scale.ratio);
                across.drawLine(DevicePoint{10, at}, DevicePoint{70, at}, pen, kBlack);
                horizontal.insert(Thickness(across.image(), Device(40, scale.ratio), true));
                QtWindowSurface down(40, 80, scale.ratio);
                down.drawLine(DevicePoint{at, 10}, DevicePoint{at, 70}, pen, kBlack);
                vertical.insert(Thickness(down.image(), Device(40, scale.ratio), false));
            }
            EXPECT_EQ(horizontal, std::set<int>{expected}) << "ratio " << scale.ratio << ", pen " << pen;
            EXPECT_EQ(vertical, std::set<int>{expected}) << "ratio " << scale.ratio << ", pen " << pen;
        }
    }
}

TEST_F(ScaledLinesTest, AConnectorMeetsTheLineItEndsAtWithoutAGap) {
    for (const ScaleCase& scale : kScales) {
        for (int at = 10; at < 14; ++at) {
            // The chart's joint: a line rightwards to x = at + 20, a connector down from its end.
            QtWindowSurface surface(60, 60, scale.ratio);
            surface.drawLine(DevicePoint{5, at}, DevicePoint{at + 20, at}, 1, kBlack);
            surface.drawLine(DevicePoint{at + 20, at}, DevicePoint{at + 20, at + 30}, 1, kBlack);
            const QImage& image = surface.image();
            // The line's first device row, and the connector's last column well below the line.
            const int column = Device(10, scale.ratio);
            int row = 0;
            while (row < image.height() && image.pixel(column, row) != qRgb(0, 0, 0)) ++row;
            const int below = Device(at + 15, scale.ratio);
            int right = image.width() - 1;
            while (right > 0 && image.pixel(right, below) != qRgb(0, 0, 0)) --right;
            // Along the line there is ink from its start up to the connector's far side, with no hole.
            int x = column;
            while (x < image.width() && image.pixel(x, row) == qRgb(0, 0, 0)) ++x;
            EXPECT_EQ(x, right + 1) << "ratio " << scale.ratio << " at " << at;
        }
    }
}

// Device rows between the bottom of a name's ink and the top of its line, the name set as the chart
// sets it: its baseline one pixel above the line.
int GapBelowText(double ratio, int at) {
    QtWindowSurface surface(100, 50, ratio);
    const FontRequest systemFont;
    surface.drawText(TextRun{{5, at - 1}, {5, at - 1}, 24, "HH", &systemFont, kBlack, nullptr});
    surface.drawLine(DevicePoint{40, at}, DevicePoint{90, at}, 1, kBlack);
    const QImage& image = surface.image();
    int textBottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < Device(35, ratio); ++x)
            if (IsDark(image, x, y)) textBottom = y;
    int lineTop = image.height();
    for (int y = image.height() - 1; y >= 0; --y)
        if (image.pixel(Device(60, ratio), y) == qRgb(0, 0, 0)) lineTop = y;
    return lineTop - textBottom;
}

// A gap of 1.5 device pixels has no exact form: each text and each line lands on the device pixel
// nearest to its place, so the gap may differ by one pixel between two names, never by more, and
// it never closes.
TEST_F(ScaledLinesTest, ATextKeepsItsPlaceAboveItsLineAtEveryHeight) {
    const int unscaled = GapBelowText(1.0, 20);
    ASSERT_GT(unscaled, 0);
    for (const ScaleCase& scale : kScales) {
        // The rows between the ink's lower edge and the line scale; the row of ink counted in does not.
        const double ideal = (unscaled - 1) * scale.ratio + 1;
        for (int at = 20; at < 32; ++at) {
            const int gap = GapBelowText(scale.ratio, at);
            EXPECT_GT(gap, 0) << "ratio " << scale.ratio << " at " << at;
            EXPECT_LE(std::abs(gap - ideal), 1.0) << "ratio " << scale.ratio << " at " << at << ": " << gap;
        }
    }
}

}  // namespace
