// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/gdi/drawing_record.h"
#include "platform/gdi/gdi.h"
#include "printer_dc_fixture.h"

namespace {

using namespace platform::headless;
using platform::FindText;
using platform::Lines;
using platform::Texts;

using platform::DevicePoint;
using platform::DeviceRect;

// Checks how logical coordinates, pen widths, font heights and clip boxes become device pixels on
// a printer DC, and how text metrics are converted back. A test opens the printer through the
// fixture, sets a mapping mode, draws, and then reads the recorded page, so the drawing calls take
// logical units while the expected positions are pixels. At 300 dpi a tenth of a millimetre is 300
// / 254 = 1.181 pixels, the factor behind the MM_LOMETRIC numbers at that resolution. This helper
// makes the font that several tests select; its positive height asks for a cell height.
HFONT TimesFont(int16_t height) {
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      PROOF_QUALITY, VARIABLE_PITCH | FF_ROMAN, "Times New Roman");
}

using MappingTest = PrinterDcTest;

// The millimetre sizes follow from pixels and resolution, rounded to the nearest: 2400 / 300 *
// 25.4 = 203.2 gives 203, and 3150 / 300 * 25.4 = 266.7 gives 267.
TEST_F(MappingTest, DeviceCapsAreThePrintersPage) {
    ASSERT_NE(OpenPrinter(), 0);
    EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), 2400);
    EXPECT_EQ(GetDeviceCaps(hdc, VERTRES), 3150);
    EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(hdc, HORZSIZE), 203);  // 8 inches
    EXPECT_EQ(GetDeviceCaps(hdc, VERTSIZE), 267);  // 10.5 inches
}

TEST_F(MappingTest, LometricMapsTenthsOfMillimetresWithYUpAndRounding) {
    ASSERT_NE(OpenPrinter(), 0);
    // SetMapMode returns the mode it replaces, so this also shows that a new DC starts in MM_TEXT.
    EXPECT_EQ(SetMapMode(hdc, MM_LOMETRIC), MM_TEXT);
    SetViewportOrg(hdc, 0, 0);
    const HPEN thick = CreatePen(PS_SOLID, 4, RGB(0, 0, 0));
    const HGDIOBJ old = SelectObject(hdc, thick);
    MoveTo(hdc, 165, -1265);
    LineTo(hdc, 815, -1265);
    // The old pen goes back first, because a GDI object must not be deleted while it is selected
    // into a DC.
    SelectObject(hdc, old);
    DeleteObject(thick);
    const auto lines = Lines(page());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].from, (DevicePoint{195, 1494}));  // 194.88, 1494.09
    EXPECT_EQ(lines[0].to, (DevicePoint{963, 1494}));    // 962.60
    EXPECT_EQ(lines[0].penWidth, 5);                     // 0.4 mm = 4.72 px
}

TEST_F(MappingTest, HalvesRoundAwayFromZeroAndTheViewportOriginIsInPixels) {
    backend->printerSettings.page.dpiX = 127;  // one unit is exactly half a pixel
    backend->printerSettings.page.dpiY = 127;
    ASSERT_NE(OpenPrinter(), 0);
    SetMapMode(hdc, MM_LOMETRIC);
    SetViewportOrg(hdc, 100, 200);
    // The scaled value is rounded before the origin is added: -1 gives -0.5, rounded to -1, hence
    // 99. Rounding the sum 99.5 instead would give 100. Likewise 3 gives 1.5, rounded to 2, hence
    // 102.
    const struct {
        int16_t x, y;
        DevicePoint device;
    } cases[] = {
        {1, -1, {101, 201}}, {-1, 1, {99, 199}}, {3, -3, {102, 202}}, {0, 0, {100, 200}}, {254, 254, {227, 73}}};
    for (const auto& c : cases) {
        // Without this the lines of earlier cases would still be on the page and the count below
        // would not be 1.
        page().operations.clear();
        MoveTo(hdc, c.x, c.y);
        LineTo(hdc, c.x, c.y);
        ASSERT_EQ(Lines(page()).size(), 1u);
        EXPECT_EQ(Lines(page())[0].from, c.device) << c.x << "," << c.y;
    }
}

TEST_F(MappingTest, IsotropicMapsTheWindowExtentOntoTheViewportAlikeOnBothAxes) {
    ASSERT_NE(OpenPrinter(), 0);                 // 300 dpi, 2400 x 3150 pixels
    EXPECT_EQ(SetWindowExt(hdc, 100, 100), 0u);  // only in MM_ISOTROPIC
    SetMapMode(hdc, MM_ISOTROPIC);
    SetViewportOrg(hdc, 0, 0);
    MoveTo(hdc, 254, -254);  // starts as MM_LOMETRIC: an inch right and down
    LineTo(hdc, 254, -254);
    ASSERT_EQ(Lines(page()).size(), 1u);
    EXPECT_EQ(Lines(page())[0].from, (DevicePoint{300, 300}));

    // 2000 x 1000 units onto 1000 x -1000 pixels: the x axis sets the scale, half a pixel a unit.
    SetWindowExt(hdc, 2000, 1000);
    // Taken alone, the axes would give 0.5 and 1 pixel a unit. The smaller magnitude serves both,
    // and the negative extent keeps y pointing up, so (2000, -1000) lands at (1000, 500) and not
    // at (1000, 1000).
    SetViewportExt(hdc, 1000, -1000);
    page().operations.clear();
    MoveTo(hdc, 2000, -1000);
    LineTo(hdc, 2000, -1000);
    ASSERT_EQ(Lines(page()).size(), 1u);
    EXPECT_EQ(Lines(page())[0].from, (DevicePoint{1000, 500}));

    // Fonts and pens scale with it.
    const HFONT font = TimesFont(100);
    const HGDIOBJ old = SelectObject(hdc, font);
    TextOut(hdc, 0, 0, "A", 1);
    SelectObject(hdc, old);
    DeleteObject(font);
    const auto texts = Texts(page());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.height, 50);
}

TEST_F(MappingTest, ClipRectanglesWithYUpComeOutInOrder) {
    ASSERT_NE(OpenPrinter(), 0);
    SetMapMode(hdc, MM_LOMETRIC);
    SetBkMode(hdc, TRANSPARENT);
    // With y up the top of the box, 0, is the larger number and the bottom, -254, the smaller. On
    // the device they must come out as 0 and 300, or the rectangle would be inside out.
    const RECT box{0, 0, 254, -254};
    ExtTextOut(hdc, 0, -100, ETO_CLIPPED, &box, "Kent", 4, nullptr);
    ASSERT_EQ(Texts(page()).size(), 1u);
    ASSERT_TRUE(Texts(page())[0].clip);
    EXPECT_EQ(*Texts(page())[0].clip, (DeviceRect{0, 0, 300, 300}));
}

TEST_F(MappingTest, FontsAreRealisedInTheMappingInForceWhenUsed) {
    ASSERT_NE(OpenPrinter(), 0);
    const HFONT large = TimesFont(50);
    const HGDIOBJ old = SelectObject(hdc, large);

    // Before the mapping is set the height is taken as device pixels, and so are the metrics.
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(hdc, &tm));
    EXPECT_EQ(tm.tmHeight, 50);
    EXPECT_EQ(tm.tmAscent, 41);
    EXPECT_EQ(tm.tmDescent, 9);

    // Afterwards the same font is 5 mm: 59 px at 300 dpi, read back in tenths of millimetres.
    SetMapMode(hdc, MM_LOMETRIC);
    // The font is still the one selected before the mode changed, so its pixel size has to be
    // worked out again here. The ascent shows both directions: 59 * 13 / 16 rounds to 48 pixels,
    // and 48 / 1.181 = 40.6 reads back as 41.
    ASSERT_TRUE(GetTextMetrics(hdc, &tm));
    EXPECT_EQ(tm.tmHeight, 50);  // 59 px
    EXPECT_EQ(tm.tmAscent, 41);  // 48 px
    EXPECT_EQ(tm.tmDescent, 9);  // 11 px
    SetTextAlign(hdc, TA_LEFT | TA_BASELINE);
    SetBkMode(hdc, TRANSPARENT);
    TextOut(hdc, 170, -1260, "SMITH", 5);
    const auto text = FindText(page(), "SMITH");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->font.height, 59);
    EXPECT_EQ(text->font.face, "Times New Roman");
    EXPECT_EQ(text->font.pitchAndFamily, VARIABLE_PITCH | FF_ROMAN);
    EXPECT_FALSE(text->font.systemFont);
    EXPECT_EQ(text->origin, (DevicePoint{201, 1488}));  // 200.79, 1488.19

    SelectObject(hdc, old);
    DeleteObject(large);
}

// The result packs the height into the high word and the width into the low word. The width is
// added up in pixels and converted once: converting a single 17-pixel glyph first would give 14
// units, and 8 * 14 = 112 instead of 115.
TEST_F(MappingTest, TextExtentIsInLogicalUnits) {
    ASSERT_NE(OpenPrinter(), 0);
    const HFONT small = TimesFont(30);
    const HGDIOBJ old = SelectObject(hdc, small);
    EXPECT_EQ(GetTextExtent(hdc, "Married ", 8), (30u << 16) | 120u);  // device units: 15 px glyphs
    SetMapMode(hdc, MM_LOMETRIC);
    // 35 px cell, 17 px glyphs: 136 px = 115.15 units wide, 29.6 units high.
    EXPECT_EQ(GetTextExtent(hdc, "Married ", 8), (30u << 16) | 115u);
    SelectObject(hdc, old);
    DeleteObject(small);
}

TEST_F(MappingTest, TopAlignedTextHangsBelowAPointWithYUp) {
    ASSERT_NE(OpenPrinter(), 0);
    const HFONT title = CreateFont(70, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, PROOF_QUALITY, 0x22, "Helv");
    const HGDIOBJ old = SelectObject(hdc, title);
    SetMapMode(hdc, MM_LOMETRIC);
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    TextOut(hdc, 190, -50, "Pedigree Chart", 14);
    const auto text = FindText(page(), "Pedigree Chart");
    ASSERT_TRUE(text);
    // The reference is the converted point given to TextOut, the origin the start of the baseline.
    // Top alignment adds the ascent in pixels: 59 + 67 = 126.
    EXPECT_EQ(text->reference, (DevicePoint{224, 59}));
    EXPECT_EQ(text->font.height, 83);                  // 82.68 px
    EXPECT_EQ(text->origin, (DevicePoint{224, 126}));  // ascent round(83 * 13 / 16) = 67
    SelectObject(hdc, old);
    DeleteObject(title);
}

}  // namespace
