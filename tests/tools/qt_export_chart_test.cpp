// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export's chart image read back with QImage, against the layout the paint computes in the
// desktop font; its automatic generations against the viewer's choice; its fitted listing.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "chart/generation_count.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/qt/drawing/drawing_backend.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/export_run.h"

namespace {

const char kBanner[] = "Kinlook for Windows by Quellenbrockart";

// A DC on a window image: the screen's default font, as the tool and the viewer measure in it.
class ScreenDC {
public:
    ScreenDC() {
        platform::SetDrawingBackend(MakeQtDrawingBackend());
        surface_ = platform::CurrentDrawingBackend()->createImageSurface(1, 1, 1.0);
        hdc_ = platform::CreateSurfaceDC(*surface_);
    }
    ~ScreenDC() {
        DeleteDC(hdc_);
        surface_.reset();
        platform::SetDrawingBackend(nullptr);
    }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;

    HDC hdc() const { return hdc_; }
    TEXTMETRIC metrics() const {
        TEXTMETRIC tm{};
        GetTextMetrics(hdc_, &tm);
        return tm;
    }
    int textHeight() const { return metrics().tmHeight + metrics().tmExternalLeading; }
    int width(const char* text) const { return LOWORD(GetTextExtent(hdc_, text, static_cast<int16_t>(strlen(text)))); }

private:
    std::unique_ptr<platform::Surface> surface_;
    HDC hdc_ = 0;
};

// Where the paint puts the rows of each generation, in its arithmetic: floats stored in single
// precision, expressions in double, truncation toward zero.
struct ExpectedChart {
    int columnWidth = 0;
    int statusRow = 0;
    std::vector<std::set<int>> lineRows;       // per generation: the rows of its slots' lines
    std::vector<std::set<int>> connectorRows;  // per generation: the rows its connectors cover
};

ExpectedChart Layout(int width, int height, int generations, int textHeight) {
    ExpectedChart chart;
    const float statusY = static_cast<float>(static_cast<double>(static_cast<float>(height)) - (textHeight + 2));
    chart.statusRow = static_cast<int>(statusY);
    chart.columnWidth = (width - 10) / generations;
    float iHeight = 0;
    for (int i = 1, lines = 1; i <= generations; i++, lines *= 2) {
        float oldHeight = iHeight;
        iHeight = static_cast<float>((static_cast<double>(statusY) - 2) / (lines + 1));
        std::set<int> rows, connectors;
        for (int j = 1; j <= lines; j++) {
            int oldj = (j + 1) / 2;
            if (i == 1) {
                oldj = j;
                oldHeight = iHeight;
            }
            const int from = static_cast<int>(static_cast<double>(oldj) * oldHeight + 1);
            const int row = static_cast<int>(static_cast<float>(static_cast<double>(j) * iHeight + 1));
            rows.insert(row);
            for (int r = std::min(from, row); r <= std::max(from, row); r++) connectors.insert(r);
        }
        chart.lineRows.push_back(rows);
        chart.connectorRows.push_back(connectors);
    }
    return chart;
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The logical rows 0 .. lastRow whose pixels in logical column x are dark, at the image's scale.
std::set<int> DarkRows(const QImage& image, int x, int lastRow, int scale) {
    std::set<int> rows;
    for (int y = 0; y <= lastRow; y++) {
        bool all = true, any = false;
        for (int dy = 0; dy < scale; dy++)
            for (int dx = 0; dx < scale; dx++) {
                const bool dark = Dark(image, x * scale + dx, y * scale + dy);
                all = all && dark;
                any = any || dark;
            }
        // A line at twice the size covers the whole 2 x 2 block of its pixel, never half of it.
        EXPECT_EQ(any, all) << "column " << x << ", row " << y;
        if (any) rows.insert(y);
    }
    return rows;
}

QImage ExportChart(const std::string& options) {
    TempDir dir;
    const std::string png = (dir.path() / "chart.png").string();
    const ExportRun run = Export(SampleDirectory() + " --png " + png + " " + options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    return QImage(QString::fromStdString(png));
}

struct ChartCase {
    int width, height, generations, scale;
};
void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << ", " << c.generations << " generations, scale " << c.scale;
}

class ExportChartTest : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ExportChartTest, LinesConnectorsAndBannerWhereThePaintPutsThem) {
    const ChartCase c = GetParam();
    const QImage image =
        ExportChart("--size " + std::to_string(c.width) + "x" + std::to_string(c.height) + " --generations " +
                    std::to_string(c.generations) + " --scale " + std::to_string(c.scale));
    ASSERT_EQ(image.width(), c.width * c.scale);
    ASSERT_EQ(image.height(), c.height * c.scale);

    const ScreenDC screen;
    const ExpectedChart chart = Layout(c.width, c.height, c.generations, screen.textHeight());
    for (int i = 1; i <= c.generations; i++) {
        const int x0 = (i - 1) * chart.columnWidth + 5;
        // The last pixel of each line: no text reaches it, and the separator crosses it.
        std::set<int> lines = chart.lineRows[i - 1];
        lines.insert(chart.statusRow);
        EXPECT_EQ(DarkRows(image, x0 + chart.columnWidth - 1, chart.statusRow, c.scale), lines) << "generation " << i;
        std::set<int> connectors = chart.connectorRows[i - 1];
        connectors.insert(chart.statusRow);
        EXPECT_EQ(DarkRows(image, x0, chart.statusRow, c.scale), connectors) << "generation " << i;
    }
    // Right of the last column only the separator.
    EXPECT_EQ(DarkRows(image, c.width - 1, chart.statusRow, c.scale), std::set<int>{chart.statusRow});

    // The banner: black text from x = 3 in the white status box below the separator.
    const int bannerEnd = 3 + screen.width(kBanner);
    int darkInBanner = 0, darkOutside = 0;
    for (int y = (chart.statusRow + 1) * c.scale; y < c.height * c.scale; y++)
        for (int x = 0; x < c.width * c.scale; x++)
            if (Dark(image, x, y)) (x >= 3 * c.scale && x < (bannerEnd + 1) * c.scale ? darkInBanner : darkOutside)++;
    EXPECT_GT(darkInBanner, 50 * c.scale * c.scale);
    EXPECT_EQ(darkOutside, 0);

    // The root's name in blue on its line, just right of the line's start.
    const int rootRow = *chart.lineRows[0].begin();
    int blue = 0;
    for (int y = (rootRow - screen.metrics().tmAscent) * c.scale; y < rootRow * c.scale; y++)
        for (int x = 7 * c.scale; x < (chart.columnWidth / 2) * c.scale; x++) {
            const QRgb p = image.pixel(x, y);
            if (qBlue(p) > 200 && qRed(p) < 100 && qGreen(p) < 100) blue++;
        }
    EXPECT_GT(blue, 20);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExportChartTest,
                         ::testing::Values(ChartCase{640, 400, 4, 1}, ChartCase{640, 400, 4, 2},
                                           ChartCase{1024, 768, 6, 1}, ChartCase{333, 201, 3, 1},
                                           ChartCase{1024, 768, 2, 2}));

TEST(ExportChart, TheDefaultIsFourGenerationsIn1024By768) {
    const QImage image = ExportChart("");
    ASSERT_EQ(image.size(), QSize(1024, 768));
    EXPECT_EQ(image, ExportChart("--size 1024x768 --generations 4 --scale 1"));
}

TEST(ExportChart, AutoChoosesWhatTheViewerChooses) {
    const ScreenDC screen;
    const std::pair<int, int> sizes[] = {{1024, 768}, {640, 400}, {640, 200}, {2000, 1400}, {300, 100}, {150, 400}};
    std::set<int> chosen;
    for (const auto& [width, height] : sizes) {
        const int viewer = ClampGenerations(
            AutoGenerations(screen.hdc(), width, static_cast<float>(height), screen.textHeight(), 5, 1, 1));
        chosen.insert(viewer);
        const std::string size = "--size " + std::to_string(width) + "x" + std::to_string(height);
        EXPECT_EQ(ExportChart(size + " --generations auto"),
                  ExportChart(size + " --generations " + std::to_string(viewer)))
            << width << "x" << height << ": the viewer chooses " << viewer;
    }
    // The sizes reach both clamps and a count between them.
    EXPECT_TRUE(chosen.count(2) && chosen.count(6) && chosen.size() >= 3) << chosen.size();
}

TEST(ExportList, WidthFitsTheDisplayTextsInTheScreenFont) {
    const auto rows = Rows(Export(SampleDirectory() + " --list --width 100").out);
    ASSERT_EQ(rows.size(), 16u);
    const std::vector<std::string> slot2(rows[2].begin() + 10, rows[2].end());
    EXPECT_EQ(slot2, (std::vector<std::string>{"QUELLENBROCKART", "B: 4 Sep 1936", "Green Bay, USA", "M: CLEARED",
                                               "USA", "Died: ", ""}));
    EXPECT_EQ(rows[7][10], "E. GR\xDCNHOFER");  // the upper case of the stored \xFC
    // The fields stay as read.
    EXPECT_EQ(rows[2][2], "Quellenbrockart");

    const ScreenDC screen;
    // Shortened texts are only those too wide: each shortened one's whole form does not fit.
    const auto whole = Rows(Export(SampleDirectory() + " --list").out);
    for (size_t slot = 1; slot < rows.size(); slot++)
        for (size_t column = 10; column < 17; column++) {
            if (rows[slot][column] == whole[slot][column]) continue;
            EXPECT_GT(screen.width(whole[slot][column].c_str()), 100) << slot << ", " << column;
        }
    // Wide enough for everything, the fitted listing is the unfitted one.
    EXPECT_EQ(Export(SampleDirectory() + " --list --width 32767").out, Export(SampleDirectory() + " --list").out);
}

// The grey RINs of the sample's chart, as the SVG picture holds them, on the real fonts: each is a
// blank and the whole number of a person of the chart, and ends inside the clip of its name, the
// clip its slot's texts are drawn in; at sizes where the last digits of some would fall past it.
struct RinChart {
    int width, height;
    int generations;
};
void PrintTo(const RinChart& c, std::ostream* os) { *os << c.width << "x" << c.height << ", " << c.generations; }

class ExportRinTest : public ::testing::TestWithParam<RinChart> {};

// The value of the attribute NAME in the element that starts at `from`.
double Attribute(const std::string& svg, size_t from, const std::string& name) {
    const size_t at = svg.find(" " + name + "=\"", from);
    return at == std::string::npos ? -1 : std::stod(svg.substr(at + name.size() + 3));
}

TEST_P(ExportRinTest, EveryRinShownIsWholeInsideItsSlotsClip) {
    const RinChart c = GetParam();
    TempDir dir;
    const std::string svg = (dir.path() / "chart.svg").string();
    const ExportRun run =
        Export(SampleDirectory() + " --size " + std::to_string(c.width) + "x" + std::to_string(c.height) +
               " --generations " + std::to_string(c.generations) + " --svg " + svg);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<uint8_t> bytes = ReadBytes(svg);
    const std::string text(bytes.begin(), bytes.end());
    std::set<std::string> rins;
    for (const auto& row :
         Rows(Export(SampleDirectory() + " --list --generations " + std::to_string(c.generations)).out))
        if (row.size() > 1 && row[1] != "0" && row[1] != "RIN") rins.insert(" " + row[1]);

    const ScreenDC screen;
    int shown = 0;
    for (size_t at = text.find("fill=\"#555555\""); at != std::string::npos;
         at = text.find("fill=\"#555555\"", at + 1)) {
        const size_t start = text.rfind("<text", at);
        const size_t open = text.find('>', at) + 1;
        const std::string rin = text.substr(open, text.find("</text>", open) - open);
        EXPECT_EQ(rins.count(rin), 1u) << "grey text '" << rin << "' is no RIN of the chart";
        // The clip of the name before it: the slot's clip rectangle.
        const size_t clip = text.rfind("<clipPath", start);
        ASSERT_NE(clip, std::string::npos);
        const double clipRight = Attribute(text, clip, "x") + Attribute(text, clip, "width");
        const double right = Attribute(text, start, "x") + screen.width(rin.c_str());
        EXPECT_LE(right, clipRight) << "RIN" << rin << " ends at " << right << ", its clip at " << clipRight;
        ++shown;
    }
    EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExportRinTest,
                         ::testing::Values(RinChart{853, 660, 4}, RinChart{853, 682, 4}, RinChart{1366, 768, 6},
                                           RinChart{800, 600, 4}, RinChart{1024, 768, 4}));

}  // namespace
