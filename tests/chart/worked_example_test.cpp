// SPDX-License-Identifier: GPL-3.0-or-later
// A chart of four fixed generations on a 640 x 400 client area in the headless font (height 16, ascent 13,
// descent 3, no leading, 8 px glyphs), drawn call by call.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "platform/gdi/counts.h"
#include "platform/user/cursor.h"
#include "state/view_state.h"
#include "tests/support/main_window_harness.h"

namespace kinlook_test {
namespace {

// Paints a chart of known persons and compares the recorded calls, the hit areas, the cursors and
// the GDI counts with fixed values. One table row describes one slot: ExpectSlot turns it into the
// text of the expected drawing calls, and the click test reads the hit rectangle from the same
// row. The order of the calls counts, since the whole lists are compared. A change to the chart's
// layout therefore has to be worked into the table first.
struct SlotGeometry {
    int slot;
    int x0;
    int lineY;
    int connectorFromY;
    RECT hit;
    RECT clip;
    std::vector<int> detailBaselines;
};

// Where each slot goes at that size; slots 10 to 14 follow from their line heights in the same way.
const std::vector<SlotGeometry> kFourGenerationSlots = {
    {1, 5, 191, 191, {6, 178, 161, 195}, {7, 175, 161, 368}, {207, 223, 239, 255}},
    {2, 162, 127, 191, {163, 114, 318, 131}, {164, 111, 318, 241}, {143, 159, 175, 191}},
    {3, 162, 254, 191, {163, 241, 318, 258}, {164, 238, 318, 367}, {270, 286, 302, 318}},
    {4, 319, 77, 127, {320, 64, 475, 81}, {321, 61, 475, 140}, {93, 109, 125}},
    {5, 319, 153, 127, {320, 140, 475, 157}, {321, 137, 475, 216}, {169, 185, 201}},
    {6, 319, 229, 254, {320, 216, 475, 233}, {321, 213, 475, 292}, {245, 261, 277}},
    {7, 319, 305, 254, {320, 292, 475, 309}, {321, 289, 475, 368}, {321, 337, 353}},
    {8, 476, 43, 77, {477, 30, 632, 47}, {478, 27, 632, 72}, {59}},
    {9, 476, 85, 77, {477, 72, 632, 89}, {478, 69, 632, 114}, {101}},
    {10, 476, 127, 153, {477, 114, 632, 131}, {478, 111, 632, 156}, {143}},
    {11, 476, 169, 153, {477, 156, 632, 173}, {478, 153, 632, 199}, {185}},
    {12, 476, 212, 229, {477, 199, 632, 216}, {478, 196, 632, 241}, {228}},
    {13, 476, 254, 229, {477, 241, 632, 258}, {478, 238, 632, 283}, {270}},
    {14, 476, 296, 305, {477, 283, 632, 300}, {478, 280, 632, 325}, {312}},
    {15, 476, 338, 305, {477, 325, 632, 342}, {478, 322, 632, 367}, {354}},
};
// Indexed by generation, with entry 0 unused. A column is (640 - 10) / 4 = 157 wide, so the first
// line runs from 5 to 162, which is also where the second generation starts.
const int kLineEnds[] = {0, 162, 319, 476, 633};

// Generation g holds the slots 2^(g-1) to 2^g - 1, so slot 5 lies in 4 to 7 and gives 3.
int Generation(int slot) { return slot >= 8 ? 4 : slot >= 4 ? 3 : slot >= 2 ? 2 : 1; }

std::string Clip(const RECT& r) {
    return " clip " + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// What the paint must draw for one slot, from the table above and the slot's display strings.
void ExpectSlot(std::vector<std::string>& out, const SlotGeometry& g) {
    const std::string black = " w1 #000000";
    // The connector starts at the line of the child, slot n / 2: that of slot 5 runs from 127, the
    // line of slot 2, to 153. For the root both ends are 191, and the line of no length is still
    // expected.
    out.push_back("line " + At(g.x0, g.connectorFromY) + " -> " + At(g.x0, g.lineY) + black);
    out.push_back("line " + At(g.x0, g.lineY) + " -> " + At(kLineEnds[Generation(g.slot)], g.lineY) + black);
    // The display strings come from the table as it stands after the paint, so the comparison
    // checks where texts go and not how they are worded.
    const TAFEL_INDIVIDUAL& slot = TafelIndividual[g.slot];
    const std::string name = slot.DisplayName;
    if (!name.empty())
        out.push_back("text '" + name + "' at " + At(g.x0 + 2, g.lineY) + " align 24 #ff0000" + Clip(g.clip));
    // RIN 0 marks an empty slot, which gets its lines but no number.
    if (slot.RIN != 0) {
        // The number follows the name at 8 px a glyph: after a name of 14 glyphs in slot 2 it
        // starts at 162 + 2 + 112 = 276.
        const int x = g.x0 + 2 + 8 * static_cast<int>(name.size());
        out.push_back("text ' " + std::to_string(slot.RIN) + "' at " + At(x, g.lineY) + " align 24 #555555" +
                      Clip(g.clip));
    }
    const char* details[] = {slot.DisplayBirthDate, slot.DisplayBirthPlace, slot.DisplayDeathDate,
                             slot.DisplayDeathPlace};
    // Baseline k belongs to detail k, so an empty detail leaves a gap and the next does not move
    // up. With an empty death date in slot 3, y 302 stays blank and the death place is still at
    // 318. A slot with fewer baselines loses the last details: one with a single baseline shows
    // the birth date alone.
    for (size_t k = 0; k < g.detailBaselines.size(); ++k) {
        if (details[k][0] == '\0') continue;
        out.push_back("text '" + std::string(details[k]) + "' at " + At(g.x0 + 2, g.detailBaselines[k]) +
                      " align 24 #000000" + Clip(g.clip));
    }
}

class FourGenerationChartTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Every slot filled but 13, with its own number as RIN; slot 12 thus shows " 12".
        for (int n = 1; n <= 15; ++n)
            if (n != 13) PutPerson(n, static_cast<uint16_t>(n), ("Surname" + std::to_string(n)).c_str(), "Given");
        std::strcpy(TafelIndividual[3].BirthPlace1, "Bremen");
        std::strcpy(TafelIndividual[3].DeathPlace1, "Hamburg");
        TafelIndividual[3].BirthDate = PAFDATE{12, 5, 1801, 0, 0};
        TafelOneRIN = 1;
        MarkTableFilled();
        // Opening the window paints it at once, so the table has to be filled and marked before.
        OpenMainWindow();
    }
};

TEST_F(FourGenerationChartTest, DrawsEverySlotTheStatusLineAndTheBannerExactly) {
    PaintNow();
    std::vector<std::string> expected = {"fill 0,0,640,400 #ffffff"};  // the class brush erases
    for (const SlotGeometry& g : kFourGenerationSlots) ExpectSlot(expected, g);
    expected.push_back("fill 0,383,640,400 #ffffff");
    expected.push_back("text 'Kinlook for Windows by Quellenbrockart' at 3,399 align 8 #000000 clip 0,383,640,400");
    expected.push_back("line 0,382 -> 640,382 w1 #000000");

    std::vector<std::string> drawn = Describe(Log());
    // Only this paint: the log also holds the first paint of the window.
    ASSERT_GE(drawn.size(), expected.size());
    // Counts back from the end of the log; the size check above keeps the iterator inside the
    // list.
    drawn.erase(drawn.begin(), drawn.end() - static_cast<long>(expected.size()));
    EXPECT_EQ(drawn, expected);
}

TEST_F(FourGenerationChartTest, LeavesTheLayoutForTheClicks) {
    PaintNow();
    // (640 - 10) / 4 is 157.5, cut to a whole pixel.
    EXPECT_EQ(iWidth, 157);
    EXPECT_EQ(iMaxShownTafel, 15);
    // Each hit area reaches from 13 px above the slot's line to 4 px below it: 178 to 195 around
    // the root's 191.
    for (const SlotGeometry& g : kFourGenerationSlots) {
        const RECT& hit = rectHitArea[g.slot];
        EXPECT_EQ((std::vector<int>{hit.left, hit.top, hit.right, hit.bottom}),
                  (std::vector<int>{g.hit.left, g.hit.top, g.hit.right, g.hit.bottom}))
            << "slot " << g.slot;
    }
}

TEST_F(FourGenerationChartTest, ShowsTheHourglassWhilePaintingAndGivesBackItsPen) {
    const platform::GdiCounts before = platform::CurrentGdiCounts();
    const size_t cursorsBefore = Windows().cursorsShown().size();
    PaintNow();
    EXPECT_EQ(platform::CurrentGdiCounts(), before);
    const auto& cursors = Windows().cursorsShown();
    // Must stop the test on failure, because the next line indexes the first cursor shown by this
    // paint.
    ASSERT_GE(cursors.size(), cursorsBefore + 2);
    EXPECT_EQ(cursors[cursorsBefore], platform::CursorShape::Wait);
    // Only the first and the last shape are fixed; a paint may show others between them.
    EXPECT_EQ(cursors.back(), platform::CursorShape::Arrow);
}

}  // namespace
}  // namespace kinlook_test
