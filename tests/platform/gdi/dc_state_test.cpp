// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/gdi/drawing_record.h"
#include "platform/gdi/gdi.h"
#include "surface_dc_fixture.h"

namespace {

using namespace platform::headless;
using platform::Lines;
using platform::RecordedFill;
using platform::RecordedText;

using platform::DevicePoint;
using platform::DeviceRect;
using platform::FontRequest;

using DcStateTest = SurfaceDcTest;

// One TextOut on an opaque background records two operations, the background cell first and the
// glyphs second, so that the cell does not cover the text.
TEST_F(DcStateTest, AFreshDcDrawsBlackSystemTextOnAnOpaqueWhiteCellFromTheTopLeft) {
    ASSERT_TRUE(TextOut(hdc, 10, 20, "Kent", 4));
    ASSERT_EQ(log().operations.size(), 2u);
    const auto* cell = std::get_if<RecordedFill>(&log().operations[0]);
    const auto* text = std::get_if<RecordedText>(&log().operations[1]);
    // get_if gives null when the operation is of another kind, so both pointers are checked before
    // they are used.
    ASSERT_TRUE(cell && text);
    EXPECT_EQ(cell->rect, (DeviceRect{10, 20, 42, 36}));  // 4 glyphs of 8, height 16
    EXPECT_EQ(cell->colorref, RGB(255, 255, 255));
    EXPECT_EQ(text->origin, (DevicePoint{10, 33}));  // ascent 13 below the top
    // The reference point stays as the caller gave it, while the origin is moved down to the
    // baseline: 20 + 13 = 33.
    EXPECT_EQ(text->reference, (DevicePoint{10, 20}));
    EXPECT_EQ(text->align, TA_LEFT | TA_TOP);
    EXPECT_EQ(text->colorref, RGB(0, 0, 0));
    EXPECT_EQ(text->font, FontRequest{});
    EXPECT_TRUE(text->font.systemFont);
    EXPECT_FALSE(text->clip.has_value());
}

TEST_F(DcStateTest, AFreshDcHasPixelUnitsOriginAtZeroAndTheBlackOnePixelPen) {
    // Setters return what they replace, so these calls read the initial state. The position, the
    // origin and the mode each come back as their defaults.
    EXPECT_EQ(MoveTo(hdc, 5, 6), 0u);          // current position was (0, 0)
    EXPECT_EQ(SetViewportOrg(hdc, 0, 0), 0u);  // so was the viewport origin
    EXPECT_EQ(SetMapMode(hdc, MM_TEXT), MM_TEXT);
    ASSERT_TRUE(LineTo(hdc, 25, 6));
    const auto lines = Lines(log());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].from, (DevicePoint{5, 6}));
    EXPECT_EQ(lines[0].to, (DevicePoint{25, 6}));
    EXPECT_EQ(lines[0].penWidth, 1);
    EXPECT_EQ(lines[0].colorref, RGB(0, 0, 0));
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(hdc, &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent, 13);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmExternalLeading, 0);
}

// Each value set is read back through the return of the next call to the same setter.
TEST_F(DcStateTest, AttributeSettersReturnThePreviousValue) {
    EXPECT_EQ(SetTextColor(hdc, 0x00FF0000), 0x00000000u);
    EXPECT_EQ(SetTextColor(hdc, 0x00555555), 0x00FF0000u);
    EXPECT_EQ(SetBkColor(hdc, 0x00000000), 0x00FFFFFFu);
    EXPECT_EQ(SetBkMode(hdc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(hdc, OPAQUE), TRANSPARENT);
    // The refused mode returns 0, and the OPAQUE returned by the next call shows that the earlier
    // mode was kept. The map mode 9 below is checked in the same way.
    EXPECT_EQ(SetBkMode(hdc, 7), 0);  // not a mode: nothing changes
    EXPECT_EQ(SetBkMode(hdc, OPAQUE), OPAQUE);
    EXPECT_EQ(SetTextAlign(hdc, TA_BASELINE), TA_LEFT | TA_TOP);
    EXPECT_EQ(SetTextAlign(hdc, TA_BOTTOM), TA_BASELINE);
    EXPECT_EQ(SetMapMode(hdc, MM_LOMETRIC), MM_TEXT);
    EXPECT_EQ(SetMapMode(hdc, 9), 0);
    EXPECT_EQ(SetMapMode(hdc, MM_TEXT), MM_LOMETRIC);
    SetViewportOrg(hdc, 12, -3);
    // Both coordinates come back packed as 16-bit words. Without the signed casts below, -3 would
    // read as 65533.
    const DWORD previous = SetViewportOrg(hdc, 0, 0);
    EXPECT_EQ(static_cast<int16_t>(LOWORD(previous)), 12);
    EXPECT_EQ(static_cast<int16_t>(HIWORD(previous)), -3);
}

TEST_F(DcStateTest, DeviceCapsDescribeTheSurface) {
    EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), 640);
    EXPECT_EQ(GetDeviceCaps(hdc, VERTRES), 400);
    EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSY), 96);
    // The sizes are rounded to the nearest millimetre: 640 * 25.4 / 96 = 169.3 gives 169, and 400
    // * 25.4 / 96 = 105.8 gives 106.
    EXPECT_EQ(GetDeviceCaps(hdc, HORZSIZE), 169);  // 640 / 96 inch = 169.3 mm
    EXPECT_EQ(GetDeviceCaps(hdc, VERTSIZE), 106);  // 105.8 mm
    EXPECT_EQ(GetDeviceCaps(hdc, 1234), 0);
}

TEST_F(DcStateTest, TextExtentIsWidthLowAndHeightHighInTheSelectedFont) {
    // 15 characters of 8 pixels make 120 in the low word, and the height of 16 goes in the high
    // word.
    EXPECT_EQ(GetTextExtent(hdc, "Quellenbrockart", 15), (16u << 16) | 120u);
    EXPECT_EQ(LOWORD(GetTextExtent(hdc, "Quellenbrockart", 0)), 0);
    EXPECT_EQ(LOWORD(GetTextExtent(hdc, "abc", 2)), 16);  // the count, not the string, decides
    const HFONT font = CreateFont(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0x22, "Helv");
    const HGDIOBJ old = SelectObject(hdc, font);
    EXPECT_EQ(GetTextExtent(hdc, "Married ", 8), (30u << 16) | 120u);  // glyphs 15 wide
    // The old font goes back first, because a font that is still selected is not deleted.
    SelectObject(hdc, old);
    DeleteObject(font);
}

}  // namespace
