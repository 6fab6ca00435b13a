// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/gdi/counts.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/surface.h"
#include "surface_dc_fixture.h"

using platform::CurrentGdiCounts;
using platform::GdiCounts;

namespace {

// Each call makes a new font that the caller must delete, after deselecting it from every DC that
// holds it.
HFONT SmallFont() {
    return CreateFont(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
}

using HandleRulesTest = SurfaceDcTest;

TEST_F(HandleRulesTest, SelectObjectReturnsThePreviousObjectOfTheSameKind) {
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    const HFONT font = SmallFont();
    // A fresh DC holds the stock objects, so these are the first to come back. Pen and font are
    // kept apart: selecting the font returns the stock font and not the pen selected just before.
    EXPECT_EQ(SelectObject(hdc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(hdc, font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(hdc, GetStockObject(BLACK_PEN)), pen);
    EXPECT_EQ(SelectObject(hdc, GetStockObject(SYSTEM_FONT)), font);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(font));
}

// A refused deletion leaves the pen usable. It succeeds once another pen has taken its place, and
// a second deletion then fails because the handle is stale.
TEST_F(HandleRulesTest, ASelectedObjectIsNotDeletedUntilDeselected) {
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    SelectObject(hdc, pen);
    EXPECT_FALSE(DeleteObject(pen));
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen));  // now stale
}

TEST_F(HandleRulesTest, StockObjectsCannotBeDeleted) {
    for (int16_t index : {WHITE_BRUSH, BLACK_PEN, SYSTEM_FONT}) {
        const HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, 0) << index;
        EXPECT_FALSE(DeleteObject(stock)) << index;
        // Asking again gives the same handle, so the refused deletion has not disturbed the stock
        // object.
        EXPECT_EQ(GetStockObject(index), stock) << index;
    }
    EXPECT_EQ(GetStockObject(99), 0);
}

TEST_F(HandleRulesTest, StaleAndWrongHandlesDoNothingAndReturnZero) {
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    ASSERT_TRUE(DeleteObject(pen));
    // Compared at the end of the test, so a bad call that drew on the fixture's surface would be
    // noticed.
    const size_t before = log().operations.size();

    EXPECT_EQ(SelectObject(hdc, pen), 0);  // stale object
    EXPECT_EQ(SelectObject(hdc, hdc), 0);  // a DC is not an object to select
    EXPECT_EQ(SelectObject(0, GetStockObject(BLACK_PEN)), 0);
    EXPECT_FALSE(DeleteObject(hdc));  // DCs go with DeleteDC only
    EXPECT_FALSE(DeleteObject(0));
    // A pen handle used as a DC, and a DC that is gone.
    const HPEN asDc = CreatePen(PS_SOLID, 1, 0);
    EXPECT_FALSE(TextOut(asDc, 0, 0, "x", 1));
    EXPECT_EQ(GetTextExtent(asDc, "x", 1), 0u);
    EXPECT_EQ(SetTextColor(asDc, 1), 0u);
    EXPECT_FALSE(DeleteDC(asDc));
    EXPECT_TRUE(DeleteObject(asDc));

    // The surface outlives its DC, so its record can still be read to show that calls on the
    // deleted DC drew nothing.
    platform::headless::HeadlessSurface other;
    const HDC gone = platform::CreateSurfaceDC(other);
    ASSERT_TRUE(DeleteDC(gone));
    EXPECT_FALSE(DeleteDC(gone));
    EXPECT_FALSE(LineTo(gone, 10, 10));
    EXPECT_EQ(MoveTo(gone, 1, 1), 0u);
    EXPECT_EQ(SetMapMode(gone, MM_LOMETRIC), 0);
    EXPECT_EQ(GetDeviceCaps(gone, HORZRES), 0);
    TEXTMETRIC tm{};
    EXPECT_FALSE(GetTextMetrics(gone, &tm));
    EXPECT_TRUE(other.record().operations.empty());
    EXPECT_EQ(log().operations.size(), before);
}

TEST_F(HandleRulesTest, DeleteDcRevertsItsSelectionsWithoutFreeingTheObjects) {
    platform::headless::HeadlessSurface other;
    const HDC second = platform::CreateSurfaceDC(other);
    const HFONT font = SmallFont();
    const HPEN pen = CreatePen(PS_SOLID, 1, 0);
    SelectObject(second, font);
    SelectObject(second, pen);
    // The font now has two holders and the pen has one. Deleting the second DC frees the pen for
    // deletion but leaves the font held by hdc.
    SelectObject(hdc, font);  // selected in two DCs

    ASSERT_TRUE(DeleteDC(second));
    EXPECT_TRUE(DeleteObject(pen));    // only the deleted DC held it
    EXPECT_FALSE(DeleteObject(font));  // still selected into hdc
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    EXPECT_TRUE(DeleteObject(font));
}

TEST(GdiCountsTest, APaintLikeSequenceLeavesTheTablesAsTheyWere) {
    const GdiCounts before = CurrentGdiCounts();
    // Declared outside the block so that the drawing can be checked after the DC is gone.
    platform::headless::HeadlessSurface surface;
    {
        const HDC hdc = platform::CreateSurfaceDC(surface);
        const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        const HFONT font = SmallFont();
        // One DC, one pen and one font raise their own counts by one each.
        EXPECT_EQ(CurrentGdiCounts(), (GdiCounts{before.dcs + 1, before.pens + 1, before.fonts + 1}));
        const HGDIOBJ oldPen = SelectObject(hdc, pen);
        const HGDIOBJ oldFont = SelectObject(hdc, font);
        MoveTo(hdc, 0, 0);
        LineTo(hdc, 10, 0);
        TextOut(hdc, 0, 20, "Smith", 5);
        // The old objects go back before the deletions, since deleting a selected object fails.
        SelectObject(hdc, oldFont);
        SelectObject(hdc, oldPen);
        EXPECT_TRUE(DeleteObject(font));
        EXPECT_TRUE(DeleteObject(pen));
        EXPECT_TRUE(DeleteDC(hdc));
    }
    EXPECT_EQ(CurrentGdiCounts(), before);
    // The text is not counted as a line, so the single LineTo gives 1.
    EXPECT_EQ(platform::Lines(surface.record()).size(), 1u);
}

// If the freed handle came straight back, an old copy of it would silently name the new pen.
TEST(GdiCountsTest, AFreedHandleIsNotGivenOutAgainAtOnce) {
    const HPEN first = CreatePen(PS_SOLID, 1, 0);
    ASSERT_TRUE(DeleteObject(first));
    const HPEN second = CreatePen(PS_SOLID, 1, 0);
    EXPECT_NE(second, first);
    EXPECT_NE(second, 0);
    DeleteObject(second);
}

}  // namespace
