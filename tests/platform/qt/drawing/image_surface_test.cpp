// SPDX-License-Identifier: GPL-3.0-or-later
// Window images: every pixel of a line, a fill and a text lands where the layout puts it.
#include <set>
#include <utility>

#include "platform/qt/drawing/window_surface.h"
#include "tests/platform/qt/qt_test_support.h"

using platform::DevicePoint;
using platform::DeviceRect;
using platform::FontRequest;
using platform::TextRun;
using platform::qt::QtWindowSurface;

namespace {
// Draws on window images and reads them back pixel by pixel. For lines and fills the exact set of
// coloured pixels is known, so NonWhitePixels is compared with a set built by Span, which catches
// missing and stray pixels alike. The shapes of letters depend on the font, so texts are checked
// against bounds taken from the font metrics, or against a second surface that draws the same text
// another way. Most tests use a pixel ratio of 1, where layout units and image pixels coincide; at
// 2 each unit covers two by two pixels.
constexpr uint32_t kBlack = 0x00000000;

using Pixels = std::set<std::pair<int, int>>;

// The positions are those of the image itself, so at a ratio of 2 they are twice the coordinates
// given to the drawing calls.
Pixels NonWhitePixels(const QImage& image) {
    Pixels pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsWhite(image, x, y)) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

// Span(5, 162, 191, 192) is one row of 157 pixels; equal bounds give an empty set.
Pixels Span(int x0, int x1, int y0, int y1) {  // [x0, x1) x [y0, y1)
    Pixels pixels;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            pixels.insert({x, y});
        }
    }
    return pixels;
}

class ImageSurfaceTest : public QtTest {};

struct LineCase {
    const char* name;
    DevicePoint from;
    DevicePoint to;
    int penWidth;
    Pixels expected;
};

TEST_F(ImageSurfaceTest, LinesColourEveryPointUpToButNotIncludingTheEnd) {
    // The start is coloured and the end is not, whichever way the line runs: from 20 left to 10
    // colours 20 down to 11, which is Span(11, 21, ...). The shallow diagonal rounds x / 3 to the
    // nearest row, so x = 2 is already in row 1 and x = 5 in row 2. The pen of width 4 on row 20
    // covers rows 18 to 21.
    const LineCase cases[] = {
        {"chart line rightwards", {5, 191}, {162, 191}, 1, Span(5, 162, 191, 192)},
        {"leftwards keeps the start", {20, 7}, {10, 7}, 1, Span(11, 21, 7, 8)},
        {"connector downwards", {30, 10}, {30, 40}, 1, Span(30, 31, 10, 40)},
        {"connector upwards", {30, 40}, {30, 10}, 1, Span(30, 31, 11, 41)},
        {"zero length draws nothing", {50, 50}, {50, 50}, 1, {}},
        {"diagonal", {0, 0}, {4, 4}, 1, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"shallow diagonal", {0, 0}, {6, 2}, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {"pen of width 4 centred", {10, 20}, {30, 20}, 4, Span(10, 30, 18, 22)},
        {"pen width 0 is one pixel", {10, 20}, {13, 20}, 0, Span(10, 13, 20, 21)},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new surface for each case, so that no pixels of the case before are counted.
        QtWindowSurface surface(200, 200, 1.0);
        surface.drawLine(c.from, c.to, c.penWidth, kBlack);
        EXPECT_EQ(NonWhitePixels(surface.image()), c.expected);
    }
}

TEST_F(ImageSurfaceTest, FillCoversExactlyTheHalfOpenRectangleInItsColour) {
    QtWindowSurface surface(20, 20, 1.0);
    surface.fillRect(DeviceRect{3, 2, 7, 5}, 0x00FF0000);  // 0x00BBGGRR: blue
    EXPECT_EQ(NonWhitePixels(surface.image()), Span(3, 7, 2, 5));
    // Qt takes red first while the drawing calls have it in the lowest byte; with the two mixed up
    // this pixel would be red.
    EXPECT_EQ(surface.image().pixel(3, 2), qRgb(0, 0, 255));

    surface.fillRect(DeviceRect{10, 10, 10, 15}, kBlack);  // empty
    // An inverted rectangle must not be turned round: that would blacken 12 to 15 both ways and
    // add pixels to the set checked next.
    surface.fillRect(DeviceRect{15, 15, 12, 12}, kBlack);  // inverted
    EXPECT_EQ(NonWhitePixels(surface.image()), Span(3, 7, 2, 5));
}

TEST_F(ImageSurfaceTest, PixelRatioTwoDrawsTheSameLineAtTwiceTheCoordinates) {
    QtWindowSurface surface(200, 200, 2.0);
    EXPECT_EQ(surface.width(), 200);
    EXPECT_EQ(surface.height(), 200);
    EXPECT_EQ(surface.image().width(), 400);
    EXPECT_EQ(surface.image().height(), 400);
    surface.drawLine({5, 191}, {162, 191}, 1, kBlack);
    // Both ends double, 5 to 10 and 162 to 324, and the line of one unit becomes two pixels thick:
    // row 191 covers rows 382 and 383.
    EXPECT_EQ(NonWhitePixels(surface.image()), Span(10, 324, 382, 384));
}

TEST_F(ImageSurfaceTest, TextStandsOnItsBaseline) {
    QtWindowSurface surface(200, 100, 1.0);
    const FontRequest systemFont;
    const platform::FontMetrics metrics = surface.fontMetrics(systemFont);
    const int baseline = 50;
    surface.drawText(TextRun{{10, baseline}, {10, baseline}, 24, "Quellenbrockart", &systemFont, kBlack, nullptr});

    const QImage& image = surface.image();
    int above = 0;
    int below = 0;
    // The limits start beyond the opposite edges, so the first dark pixel replaces them all. If
    // nothing is drawn, above and below both stay 0 and the first check fails.
    int top = image.height();
    int bottom = -1;
    int left = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsDark(image, x, y)) {
                (y < baseline ? above : below) += 1;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
        }
    }
    // Hardly any of these letters reach under the baseline, so nearly all the ink must stand above
    // it; a text hung from its top or centred on the point would fail.
    EXPECT_GT(above, 4 * below);
    EXPECT_LT(bottom, baseline + metrics.descent);
    EXPECT_GE(top, baseline - metrics.ascent);
    // The first letter may begin up to two pixels right of the starting point, for the blank
    // margin a glyph has on its left.
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 12);
}

TEST_F(ImageSurfaceTest, ClippedTextLeavesNothingOutsideTheRectangle) {
    QtWindowSurface surface(200, 100, 1.0);
    const FontRequest systemFont;
    // Cuts into the text on several sides: it begins 4 pixels right of the starting point and ends
    // 2 rows above the baseline.
    const DeviceRect clip{14, 40, 40, 48};
    surface.drawText(TextRun{{10, 50}, {10, 50}, 24, "Quellenbrockart", &systemFont, kBlack, &clip});

    int inside = 0;
    for (const auto& [x, y] : NonWhitePixels(surface.image())) {
        const bool in = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
        EXPECT_TRUE(in) << x << "," << y;
        inside += in ? 1 : 0;
    }
    // Without this a text that was not drawn at all would pass the loop.
    EXPECT_GT(inside, 0);
}

// Whether the clip cuts into the text, only just holds it or leaves room all round, the text shows
// exactly as drawn unclipped inside the clip and not at all outside it.
TEST_F(ImageSurfaceTest, ClippedTextIsTheUnclippedTextInsideTheClip) {
    const FontRequest systemFont;
    // The first clip cuts the text; the next four grow by one pixel on every side, passing from a
    // close fit to spare room, and the last is the whole surface.
    const DeviceRect clips[] = {{14, 40, 40, 48}, {10, 36, 110, 56}, {9, 35, 111, 57},
                                {8, 34, 112, 58}, {7, 33, 113, 59},  {0, 0, 200, 100}};
    for (const double ratio : {1.0, 2.0}) {
        QtWindowSurface unclipped(200, 100, ratio);
        unclipped.drawText(TextRun{{10, 50}, {10, 50}, 24, "Quellenbrockart", &systemFont, kBlack, nullptr});
        const QImage& whole = unclipped.image();
        for (const DeviceRect& clip : clips) {
            SCOPED_TRACE(std::to_string(ratio) + " " + std::to_string(clip.left) + "," + std::to_string(clip.top));
            QtWindowSurface surface(200, 100, ratio);
            surface.drawText(TextRun{{10, 50}, {10, 50}, 24, "Quellenbrockart", &systemFont, kBlack, &clip});
            const QImage& image = surface.image();
            int differing = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // The clip is in layout units and x and y are image pixels, hence the factor:
                    // a left edge of 14 begins at pixel 28 when the ratio is 2.
                    const bool in = x >= clip.left * ratio && x < clip.right * ratio && y >= clip.top * ratio &&
                                    y < clip.bottom * ratio;
                    const QRgb expected = in ? whole.pixel(x, y) : qRgb(255, 255, 255);
                    // Counted rather than checked one by one, so a wrong clip gives one failure
                    // and not thousands.
                    differing += image.pixel(x, y) != expected ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST_F(ImageSurfaceTest, TextTakesTheColourAsked) {
    QtWindowSurface surface(100, 40, 1.0);
    const FontRequest systemFont;
    surface.drawText(TextRun{{2, 20}, {2, 20}, 24, "IIII", &systemFont, 0x000000FF, nullptr});  // red
    bool red = false;
    for (const auto& [x, y] : NonWhitePixels(surface.image())) {
        const QRgb p = surface.image().pixel(x, y);
        // Red blended over white lowers only green and blue, so even the pale pixels at the edge
        // of a letter keep red at 255.
        EXPECT_EQ(qRed(p), 255);
        // At least one pixel must be close to full red; pale edges alone are not enough.
        red = red || (qGreen(p) < 64 && qBlue(p) < 64);
    }
    EXPECT_TRUE(red);
}

// Control characters and the code page's undefined bytes, which a damaged name may hold, measure and
// draw as blanks, as the export's SVG and GEDCOM write them, never as a font's missing-glyph box.
TEST_F(ImageSurfaceTest, ControlCharactersDrawAsBlanks) {
    const FontRequest systemFont;
    // Split after \x7f and \x9d because the letters E and F are hex digits and would be read as
    // part of the escape.
    const std::string damaged =
        "A\tB\nC\rD\x7f"
        "E\x81\x8d\x8f\x90\x9d"
        "F\x01G";
    // One blank for each byte replaced: the five between E and F stand for 0x81, 0x8D, 0x8F, 0x90
    // and 0x9D.
    const std::string blanks = "A B C D E     F G";
    QtWindowSurface drawnDamaged(300, 40, 1.0);
    QtWindowSurface drawnBlanks(300, 40, 1.0);
    EXPECT_EQ(drawnDamaged.textWidth(systemFont, damaged), drawnBlanks.textWidth(systemFont, blanks));
    drawnDamaged.drawText(TextRun{{2, 20}, {2, 20}, 24, damaged, &systemFont, kBlack, nullptr});
    drawnBlanks.drawText(TextRun{{2, 20}, {2, 20}, 24, blanks, &systemFont, kBlack, nullptr});
    // Two empty images would be equal too, so the text has to have left some pixels first.
    EXPECT_FALSE(NonWhitePixels(drawnBlanks.image()).empty());
    EXPECT_EQ(drawnDamaged.image(), drawnBlanks.image());
}

TEST_F(ImageSurfaceTest, AnImpossibleSizeGivesAnImageThatIgnoresDrawing) {
    QtWindowSurface surface(0, -5, 1.0);
    EXPECT_TRUE(surface.image().isNull());
    EXPECT_EQ(surface.width(), 0);
    // There are no pixels to look at afterwards; these calls only have to return. Measuring needs
    // the font and not the image, so it still gives a width.
    surface.fillRect(DeviceRect{0, 0, 10, 10}, kBlack);
    surface.drawLine({0, 0}, {10, 0}, 1, kBlack);
    const FontRequest systemFont;
    surface.drawText(TextRun{{0, 10}, {0, 10}, 24, "x", &systemFont, kBlack, nullptr});
    EXPECT_GT(surface.textWidth(systemFont, "x"), 0);

    QtWindowSurface badRatio(10, 10, 0.0);
    // Multiplying by a ratio of 0 would leave no image at all; the width is the one a ratio of 1
    // gives.
    EXPECT_EQ(badRatio.image().width(), 10);
}
}  // namespace
