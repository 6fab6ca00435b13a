// SPDX-License-Identifier: GPL-3.0-or-later
// The chart at fractional scale factors, as kinlook-export --png --scale draws it with the viewer's
// paint: every line of the chart equally thick in device pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <map>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/tools/export_run.h"

namespace {

bool Black(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

// The lengths of the black runs down device column x: the lines that cross it, and how many of each.
std::map<int, int> RunsDown(const QImage& image, int x) {
    std::map<int, int> runs;
    for (int y = 0; y < image.height();) {
        if (!Black(image, x, y)) {
            ++y;
            continue;
        }
        int length = 0;
        while (y < image.height() && Black(image, x, y)) ++length, ++y;
        ++runs[length];
    }
    return runs;
}

TEST(ExportScale, EveryLineOfTheChartIsEquallyThickAtFractionalScales) {
    // The chart's 1-pixel pen at each factor: the nearest whole number of device pixels.
    const std::pair<const char*, int> scales[] = {{"1.25", 1}, {"1.5", 2}, {"1.75", 2}, {"2.5", 3}, {"3", 3}};
    constexpr int kWidth = 800;
    constexpr int kGenerations = 5;
    const int columnWidth = (kWidth - 10) / kGenerations;
    // The status line's separator lies at another fraction of a device pixel at each height.
    for (const int height : {600, 601, 602})
        for (const auto& [scale, thickness] : scales) {
            const TempDir dir;
            const std::string png = (dir.path() / "chart.png").string();
            const ExportRun run = Export(SampleDirectory() + " --png " + png + " --size 800x" + std::to_string(height) +
                                         " --generations " + std::to_string(kGenerations) + " --scale " + scale);
            ASSERT_EQ(run.status, 0) << run.err;
            const QImage image(QString::fromStdString(png));
            ASSERT_FALSE(image.isNull());
            const double ratio = std::stod(scale);
            for (int i = 1; i < kGenerations; ++i) {
                // Inside the last logical pixel of generation i's lines, where no text reaches and the
                // next generation's connectors have not begun: only the lines of its slots cross it, and
                // the line above the status box.
                const int x = static_cast<int>(((i * columnWidth + 5 - 1) + 0.5) * ratio);
                const std::map<int, int> runs = RunsDown(image, x);
                EXPECT_EQ(runs.size(), 1u) << "scale " << scale << ", height " << height << ", generation " << i;
                if (!runs.empty()) {
                    EXPECT_EQ(runs.begin()->first, thickness)
                        << "scale " << scale << ", height " << height << ", generation " << i;
                    EXPECT_EQ(runs.begin()->second, (1 << (i - 1)) + 1)
                        << "scale " << scale << ", height " << height << ", generation " << i;
                }
            }
        }
}

}  // namespace
