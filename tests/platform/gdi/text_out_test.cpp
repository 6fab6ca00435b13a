// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/drawing_record.h"
#include "platform/gdi/gdi.h"
#include "surface_dc_fixture.h"

namespace {

using namespace platform::headless;
using platform::Fills;
using platform::FindText;
using platform::RecordedFill;
using platform::RecordedText;
using platform::Texts;

using platform::DevicePoint;
using platform::DeviceRect;

using TextOutTest = SurfaceDcTest;

// Checks what TextOut and ExtTextOut record on a surface DC: where the baseline starts, which
// background is filled, in which order, and with what clip. The tests set alignment, background
// mode and colours on the DC, draw, and then read the log, where a fill and a text are separate
// operations. A glyph of the headless font is 8 pixels wide and its cell 16 high, 13 above the
// baseline and 3 below, and the expected rectangles follow from that. A fresh DC is in opaque
// mode, so tests that want glyphs alone set TRANSPARENT first. This struct pairs an alignment with
// the origin it should give.
struct AlignCase {
    UINT align;
    DevicePoint origin;  // for "Smith" (40 px, ascent 13, descent 3) at (100, 200)
};

TEST_F(TextOutTest, AlignmentTurnsTheReferencePointIntoTheBaselineLeftOrigin) {
    // Top adds the ascent, 200 + 13 = 213, and bottom takes off the descent, 200 - 3 = 197. Right
    // takes off the whole width, 100 - 40 = 60, and centre half of it, 100 - 20 = 80.
    const AlignCase cases[] = {
        {TA_LEFT | TA_TOP, {100, 213}},  {TA_LEFT | TA_BOTTOM, {100, 197}},  {TA_LEFT | TA_BASELINE, {100, 200}},
        {TA_RIGHT | TA_TOP, {60, 213}},  {TA_RIGHT | TA_BOTTOM, {60, 197}},  {TA_RIGHT | TA_BASELINE, {60, 200}},
        {TA_CENTER | TA_TOP, {80, 213}}, {TA_CENTER | TA_BOTTOM, {80, 197}}, {TA_CENTER | TA_BASELINE, {80, 200}},
    };
    SetBkMode(hdc, TRANSPARENT);
    for (const AlignCase& c : cases) {
        // The log keeps growing between calls, so it is emptied for the count below to cover this
        // case alone.
        log().operations.clear();
        SetTextAlign(hdc, c.align);
        ASSERT_TRUE(TextOut(hdc, 100, 200, "Smith", 5));
        ASSERT_EQ(log().operations.size(), 1u) << c.align;  // transparent: glyphs only
        const auto text = FindText(log(), "Smith");
        ASSERT_TRUE(text) << c.align;
        EXPECT_EQ(text->origin, c.origin) << c.align;
        // The reference stays the point passed in, whatever the alignment; the origin is what
        // moves.
        EXPECT_EQ(text->reference, (DevicePoint{100, 200})) << c.align;
        EXPECT_EQ(text->align, c.align);
    }
}

TEST_F(TextOutTest, AnOpaqueBackgroundFillsTheCellAtItsAlignedPosition) {
    SetTextAlign(hdc, TA_RIGHT | TA_BASELINE);
    SetBkColor(hdc, RGB(1, 2, 3));
    SetTextColor(hdc, RGB(0, 0, 255));
    TextOut(hdc, 100, 200, "Smith", 5);
    ASSERT_EQ(log().operations.size(), 2u);
    const auto fills = Fills(log());
    ASSERT_EQ(fills.size(), 1u);
    // The cell ends at the reference x because of TA_RIGHT, 100 - 40 = 60, and spans the baseline
    // from 200 - 13 = 187 to 200 + 3 = 203.
    EXPECT_EQ(fills[0].rect, (DeviceRect{60, 187, 100, 203}));
    EXPECT_EQ(fills[0].colorref, RGB(1, 2, 3));
    EXPECT_TRUE(std::holds_alternative<RecordedText>(log().operations[1]));  // the cell goes first
    EXPECT_EQ(Texts(log())[0].colorref, RGB(0, 0, 255));
}

TEST_F(TextOutTest, EtoOpaqueAndClippedFillsTheBoxThenDrawsClippedWithoutACell) {
    const char banner[] = "Kinlook for Windows by Quellenbrockart";
    const RECT box{0, 383, 640, 400};
    SetTextAlign(hdc, TA_BOTTOM);
    SetBkColor(hdc, RGB(255, 255, 255));
    ASSERT_TRUE(ExtTextOut(hdc, 3, 399, ETO_OPAQUE | ETO_CLIPPED, &box, banner, strlen(banner), nullptr));
    // The DC is still in opaque mode, yet there are two operations and not three: the filled box
    // takes the place of the cell behind the glyphs.
    ASSERT_EQ(log().operations.size(), 2u);
    const auto* fill = std::get_if<RecordedFill>(&log().operations[0]);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->rect, (DeviceRect{0, 383, 640, 400}));
    EXPECT_EQ(fill->colorref, RGB(255, 255, 255));
    const auto text = FindText(log(), banner);
    ASSERT_TRUE(text);
    // Bottom alignment puts the baseline one descent above the point: 399 - 3 = 396.
    EXPECT_EQ(text->origin, (DevicePoint{3, 396}));
    ASSERT_TRUE(text->clip);
    EXPECT_EQ(*text->clip, (DeviceRect{0, 383, 640, 400}));
}

TEST_F(TextOutTest, EtoOpaqueAloneFillsButDoesNotClip) {
    const RECT box{0, 0, 50, 20};
    // With the background mode transparent there is no cell, so the one fill found below must come
    // from ETO_OPAQUE.
    SetBkMode(hdc, TRANSPARENT);
    ExtTextOut(hdc, 0, 0, ETO_OPAQUE, &box, "Status", 6, nullptr);
    ASSERT_EQ(Fills(log()).size(), 1u);
    EXPECT_EQ(Fills(log())[0].rect, (DeviceRect{0, 0, 50, 20}));
    ASSERT_EQ(Texts(log()).size(), 1u);
    EXPECT_FALSE(Texts(log())[0].clip);
}

TEST_F(TextOutTest, EtoOpaqueWithNoTextStillFillsTheBox) {
    const RECT box{0, 383, 640, 400};
    ASSERT_TRUE(ExtTextOut(hdc, 3, 399, ETO_OPAQUE | ETO_CLIPPED, &box, "", 0, nullptr));
    // The box is the sole operation; an empty text leaves no text record behind.
    ASSERT_EQ(log().operations.size(), 1u);
    EXPECT_EQ(Fills(log())[0].rect, (DeviceRect{0, 383, 640, 400}));
}

TEST_F(TextOutTest, EtoClippedInOpaqueModeCutsTheCellToTheClip) {
    const RECT clip{7, 175, 30, 368};
    SetTextAlign(hdc, TA_BASELINE);
    // Ten glyphs make a cell 80 pixels wide, from 7 to 87, and from 191 - 13 = 178 to 191 + 3 =
    // 194. The clip shortens it to 30 on the right, while the recorded clip keeps its own full
    // height.
    ExtTextOut(hdc, 7, 191, ETO_CLIPPED, &clip, "John SMITH", 10, nullptr);
    const auto fills = Fills(log());
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (DeviceRect{7, 178, 30, 194}));  // the cell 7..87 cut at 30
    ASSERT_TRUE(Texts(log())[0].clip);
    EXPECT_EQ(*Texts(log())[0].clip, (DeviceRect{7, 175, 30, 368}));
}

TEST_F(TextOutTest, EtoClippedInTransparentModeDrawsGlyphsOnly) {
    const RECT clip{7, 175, 161, 368};
    SetBkMode(hdc, TRANSPARENT);
    SetTextAlign(hdc, TA_BASELINE);
    ExtTextOut(hdc, 7, 191, ETO_CLIPPED, &clip, "", 0, nullptr);  // empty detail lines draw nothing
    ExtTextOut(hdc, 7, 191, ETO_CLIPPED, &clip, "John", 4, nullptr);
    ASSERT_EQ(log().operations.size(), 1u);
    EXPECT_EQ(Texts(log())[0].origin, (DevicePoint{7, 191}));
}

TEST_F(TextOutTest, OptionsWithoutARectangleNeitherFillNorClip) {
    SetBkMode(hdc, TRANSPARENT);
    // Both flags refer to the rectangle, so with a null one they have no effect and the text is
    // drawn as if no option were given.
    ExtTextOut(hdc, 0, 20, ETO_OPAQUE | ETO_CLIPPED, nullptr, "Kent", 4, nullptr);
    ASSERT_EQ(log().operations.size(), 1u);
    EXPECT_FALSE(Texts(log())[0].clip);
}

TEST_F(TextOutTest, BadTextArgumentsDrawNothing) {
    EXPECT_FALSE(TextOut(hdc, 0, 0, "Kent", -1));
    EXPECT_FALSE(TextOut(hdc, 0, 0, nullptr, 4));
    // A null pointer is accepted when the count is 0, since there is nothing to read; the call
    // succeeds and still records nothing.
    EXPECT_TRUE(TextOut(hdc, 0, 0, nullptr, 0));
    EXPECT_TRUE(log().operations.empty());
}

}  // namespace
