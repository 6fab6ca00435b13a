// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/gdi/drawing_record.h"
#include "platform/gdi/gdi.h"
#include "surface_dc_fixture.h"

namespace {

using namespace platform::headless;
using platform::Lines;

using platform::DevicePoint;

using LinesTest = SurfaceDcTest;

TEST_F(LinesTest, LineToDrawsFromTheCurrentPositionAndMovesIt) {
    MoveTo(hdc, 5, 191);
    // A line of zero length still succeeds and is recorded, so two lines are expected below.
    ASSERT_TRUE(LineTo(hdc, 5, 191));    // the root's connector: zero length
    ASSERT_TRUE(LineTo(hdc, 162, 191));  // then across the column
    // MoveTo returns the position it replaces, which is used here to read where the last line
    // ended.
    const DWORD position = MoveTo(hdc, 0, 0);
    EXPECT_EQ(LOWORD(position), 162);
    EXPECT_EQ(HIWORD(position), 191);
    const auto lines = Lines(log());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, (DevicePoint{5, 191}));
    EXPECT_EQ(lines[0].to, (DevicePoint{5, 191}));
    EXPECT_EQ(lines[1].from, (DevicePoint{5, 191}));
    EXPECT_EQ(lines[1].to, (DevicePoint{162, 191}));  // the surface leaves out this end point
}

// Each line records the pen selected when it is drawn. The first keeps its width and colour after
// the pen is deselected and deleted, and the second uses the pen that was put back.
TEST_F(LinesTest, LinesUseTheSelectedPensColourAndWidth) {
    const HPEN blue = CreatePen(PS_SOLID, 3, RGB(0, 0, 255));
    const HGDIOBJ old = SelectObject(hdc, blue);
    LineTo(hdc, 10, 10);
    SelectObject(hdc, old);
    LineTo(hdc, 20, 10);
    DeleteObject(blue);
    const auto lines = Lines(log());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].penWidth, 3);
    EXPECT_EQ(lines[0].colorref, RGB(0, 0, 255));
    EXPECT_EQ(lines[1].penWidth, 1);
    EXPECT_EQ(lines[1].colorref, RGB(0, 0, 0));
}

TEST_F(LinesTest, APenOfWidthZeroIsOnePixelWide) {
    // Zero is accepted as a width, but the line is recorded with width 1.
    const HPEN hairline = CreatePen(PS_SOLID, 0, 0);
    const HGDIOBJ old = SelectObject(hdc, hairline);
    LineTo(hdc, 10, 0);
    SelectObject(hdc, old);
    DeleteObject(hairline);
    ASSERT_EQ(Lines(log()).size(), 1u);
    EXPECT_EQ(Lines(log())[0].penWidth, 1);
}

// The origin is added to both coordinates: x runs from -10 + 100 = 90 to 10 + 100 = 110, and y is
// 5 + 50 = 55. A negative position is valid and can land inside the surface.
TEST_F(LinesTest, TheViewportOriginShiftsLinesInPixelUnits) {
    SetViewportOrg(hdc, 100, 50);
    MoveTo(hdc, -10, 5);
    LineTo(hdc, 10, 5);
    ASSERT_EQ(Lines(log()).size(), 1u);
    EXPECT_EQ(Lines(log())[0].from, (DevicePoint{90, 55}));
    EXPECT_EQ(Lines(log())[0].to, (DevicePoint{110, 55}));
}

}  // namespace
