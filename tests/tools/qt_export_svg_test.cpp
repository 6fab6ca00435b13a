// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export --svg against --png of the same chart: the SVG, drawn by another program
// (rsvg-convert), has its lines on the same rows and columns as the PNG, and holds the texts in
// the faces and colours the chart paints them in.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>
#include <utility>

#include "tests/support/temp_dir.h"
#include "tests/tools/export_run.h"
#include "tools/fixture/description_parser.h"

namespace {

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Every run of at least kLong dark pixels along a row or a column: the chart's lines, which no
// text is long or tall enough to make.
constexpr int kLong = 16;

std::set<std::tuple<char, int, int, int>> LongRuns(const QImage& image) {
    std::set<std::tuple<char, int, int, int>> runs;
    for (int y = 0; y < image.height(); y++)
        for (int x = 0, start = 0; x <= image.width(); x++) {
            if (x < image.width() && Dark(image, x, y)) continue;
            if (x - start >= kLong) runs.insert({'h', y, start, x});
            start = x + 1;
        }
    for (int x = 0; x < image.width(); x++)
        for (int y = 0, start = 0; y <= image.height(); y++) {
            if (y < image.height() && Dark(image, x, y)) continue;
            if (y - start >= kLong) runs.insert({'v', x, start, y});
            start = y + 1;
        }
    return runs;
}

// Dark pixels of the drawing with no dark pixel of the PNG within two pixels of them: something drawn where
// the chart draws nothing, such as a text running past its clip. Edges of glyphs shaded a little
// otherwise by another renderer lie near the PNG's own.
int StrayPixels(const QImage& drawing, const QImage& png) {
    int stray = 0;
    for (int y = 0; y < drawing.height(); y++)
        for (int x = 0; x < drawing.width(); x++) {
            if (!Dark(drawing, x, y)) continue;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; dy++)
                for (int dx = -2; dx <= 2 && !near; dx++) {
                    const int px = x + dx, py = y + dy;
                    near = px >= 0 && py >= 0 && px < png.width() && py < png.height() && Dark(png, px, py);
                }
            if (!near) stray++;
        }
    return stray;
}

// The dark rows of one column.
std::set<int> DarkRows(const QImage& image, int x) {
    std::set<int> rows;
    for (int y = 0; y < image.height(); y++)
        if (Dark(image, x, y)) rows.insert(y);
    return rows;
}

struct SvgCase {
    int width, height;
    const char* generations;
    bool textsClearOfLines;  // false where the columns are so narrow that texts run over the lines
};
void PrintTo(const SvgCase& c, std::ostream* os) { *os << c.width << "x" << c.height << ", " << c.generations; }

class ExportSvgTest : public ::testing::TestWithParam<SvgCase> {};

TEST_P(ExportSvgTest, DrawsTheLinesOfThePngAndItsTexts) {
    const SvgCase c = GetParam();
    TempDir dir;
    const std::string settings =
        " --size " + std::to_string(c.width) + "x" + std::to_string(c.height) + " --generations " + c.generations;
    const std::string png = (dir.path() / "chart.png").string();
    const std::string svg = (dir.path() / "chart.svg").string();
    const std::string drawn = (dir.path() / "drawn.png").string();
    for (const std::string& output : {" --png " + png, " --svg " + svg}) {
        const ExportRun run = Export(SampleDirectory() + settings + output);
        ASSERT_EQ(run.status, 0) << run.err;
    }
    ASSERT_EQ(std::system((std::string(RSVG_CONVERT_PROGRAM) + " -b white -o " + drawn + " " + svg).c_str()), 0);

    const QImage expected(QString::fromStdString(png));
    const QImage image(QString::fromStdString(drawn));
    ASSERT_EQ(image.size(), expected.size());
    // Another renderer shades a few glyph edges its own way; a text run past its clip gives hundreds.
    EXPECT_LE(StrayPixels(image, expected), 10);
    const auto runs = LongRuns(expected);
    EXPECT_GT(runs.size(), 4u);
    if (c.textsClearOfLines) EXPECT_EQ(LongRuns(image), runs);
    // The columns where the lines begin (the connectors run down them, however short) and end.
    std::set<int> columns;
    for (const auto& [kind, at, from, to] : runs)
        if (kind == 'h') columns.insert({from, to - 1});
    EXPECT_GE(columns.size(), 4u);
    for (int x : columns)
        if (c.textsClearOfLines) EXPECT_EQ(DarkRows(image, x), DarkRows(expected, x)) << "column " << x;

    const std::vector<uint8_t> bytes = ReadBytes(svg);
    const std::string text(bytes.begin(), bytes.end());
    // The root's name in blue and the banner in black, each in the face and size it was drawn in and
    // cut to its rectangle as the chart cuts it.
    std::vector<std::pair<const char*, const char*>> texts{{"Kinlook for Windows by Quellenbrockart", "#000000"}};
    if (c.textsClearOfLines) texts.push_back({"Friedericke QUELLENBROCKART", "#0000ff"});
    for (const auto& [words, colour] : texts) {
        const size_t end = text.find(std::string(">") + words + "</text>");
        ASSERT_NE(end, std::string::npos) << words;
        const std::string element = text.substr(text.rfind("<text", end), end - text.rfind("<text", end));
        EXPECT_NE(element.find(std::string("fill=\"") + colour + "\""), std::string::npos) << element;
        EXPECT_NE(element.find("font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\""), std::string::npos)
            << element;
        EXPECT_NE(element.find("clip-path=\"url(#"), std::string::npos) << element;
    }
    EXPECT_EQ(text.find("<image"), std::string::npos);  // vectors, not pixels
}

// Control characters in the database's texts: the SVG holds blanks in their place, as the GEDCOM
// export writes them, and another renderer draws it as the PNG of the same texts with blanks.
TEST(ExportSvg, ControlCharactersAreBlanks) {
    TempDir dir;
    fixture::WriteDatabaseFromText(
        "person 1 | surname=\"T\\x09L\\x0AC\\x0DD\" | given=\"Del\\x7FUn\\x81\\x8D\\x8F\\x90\\x9Dx\" | "
        "birthplace=\"Bell\\x07Esc\\x1BZ\"\n",
        dir.path() / "controls");
    fixture::WriteDatabaseFromText(
        "person 1 | surname=\"T L C D\" | given=\"Del Un     x\" | birthplace=\"Bell Esc Z\"\n", dir.path() / "blanks");
    const std::string png = (dir.path() / "blanks.png").string();
    const std::string svg = (dir.path() / "controls.svg").string();
    const std::string drawn = (dir.path() / "drawn.png").string();
    for (const std::string& call : {"blanks --size 800x600 --png " + png, "controls --size 800x600 --svg " + svg}) {
        const ExportRun run = Export((dir.path() / call).string());
        ASSERT_EQ(run.status, 0) << run.err;
    }
    const std::vector<uint8_t> bytes = ReadBytes(svg);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find(">Del Un     x T L C D</text>"), std::string::npos) << text;
    EXPECT_NE(text.find(">Bell Esc Z</text>"), std::string::npos) << text;
    for (size_t i = 0; i < text.size(); i++) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        EXPECT_TRUE((c >= 0x20 && c != 0x7F) || c == '\n') << "a control character at " << i;
        // A C1 control in UTF-8.
        if (c == 0xC2 && i + 1 < text.size()) {
            EXPECT_GE(static_cast<unsigned char>(text[i + 1]), 0xA0u) << i;
        }
    }
    ASSERT_EQ(std::system((std::string(RSVG_CONVERT_PROGRAM) + " -b white -o " + drawn + " " + svg).c_str()), 0);
    // A missing glyph's box drawn for a control character would give dozens.
    EXPECT_LE(StrayPixels(QImage(QString::fromStdString(drawn)), QImage(QString::fromStdString(png))), 10);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExportSvgTest,
                         ::testing::Values(SvgCase{1024, 768, "4", true}, SvgCase{640, 400, "3", true},
                                           SvgCase{1280, 900, "6", true}, SvgCase{2000, 1400, "auto", true},
                                           // Columns too narrow for their texts: the clips show.
                                           SvgCase{333, 201, "6", false}, SvgCase{400, 300, "5", false}));

}  // namespace
