// SPDX-License-Identifier: GPL-3.0-or-later
// How many generations the paint shows, and how many detail lines each generation gets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "platform/gdi/drawing_record.h"
#include "platform/user/user.h"
#include "state/view_state.h"
#include "tests/support/main_window_harness.h"

namespace kinlook_test {
namespace {

class GenerationsTest : public MainWindowTest {
protected:
    // Every slot of six generations filled, each with all four detail lines non-empty.
    void FillSixGenerations() {
        for (int n = 1; n <= 63; ++n) {
            PutPerson(n, static_cast<uint16_t>(n), ("S" + std::to_string(n)).c_str(), "G");
            std::strcpy(TafelIndividual[n].BirthPlace1, "Ulm");
            std::strcpy(TafelIndividual[n].DeathPlace1, "Ulm");
        }
        MarkTableFilled();
    }

    // The detail lines drawn for slot n: black texts in the clip rectangle of its name.
    int DetailLines(int n) {
        const auto name = platform::FindText(Log(), TafelIndividual[n].DisplayName);
        if (!name || !name->clip) return -1;
        int count = 0;
        for (const auto& text : platform::Texts(Log()))
            if (text.clip == name->clip && text.colorref == 0 && text.origin.y > name->origin.y) ++count;
        return count;
    }

    void PaintAuto(int width, int height) {
        iGenerationsAuto = 1;
        OpenMainWindow(width, height);
    }
};

struct AutoCase {
    int width;
    int height;
    int generations;
};

// The reference text is 120 px: by width (width - 10) / 120; by height 1 + log2(trunc((height - 2) / 16)).
const AutoCase kAutoCases[] = {
    {640, 400, 5},    // by width 5, 24 lines: 5
    {640, 200, 4},    // 12 lines: 4
    {129, 400, 2},    // the reference text is wider than the width less 10: 0, clamped
    {250, 400, 2},    // by width 2 exactly
    {2000, 2000, 6},  // 7 by height, 16 by width: clamped to 6
    {640, 17, 2},     // less than one text line: 0, clamped
};

TEST_F(GenerationsTest, AutomaticModeFitsTheClientAreaAndIsClamped) {
    for (const AutoCase& c : kAutoCases) {
        ResetProgramState();
        PaintAuto(c.width, c.height);
        EXPECT_EQ(iGenerations, c.generations) << c.width << " x " << c.height;
        EXPECT_EQ(iMaxShownTafel, (1 << c.generations) - 1) << c.width << " x " << c.height;
        EXPECT_EQ(iWidth, (c.width - 10) / c.generations) << c.width << " x " << c.height;
        DestroyWindow(hwnd_);
    }
}

TEST_F(GenerationsTest, TheWorkedAutomaticExampleGivesFiveColumnsOf126) {
    PaintAuto(640, 400);
    EXPECT_EQ(iGenerations, 5);
    EXPECT_EQ(iMaxShownTafel, 31);
    EXPECT_EQ(iWidth, 126);
    EXPECT_EQ(iPreviousGenerations, 4);  // the paint never changes it
}

TEST_F(GenerationsTest, GenerationsTooTightForTwoLinesGetNoDetailLines) {
    FillSixGenerations();
    iGenerations = 6;
    OpenMainWindow(640, 400);
    // Spacings: 190, 126.7, 76, 42.2, 22.4, 11.5 against 16 px lines.
    EXPECT_EQ(DetailLines(1), 4);
    EXPECT_EQ(DetailLines(2), 4);  // 5 x 16 = 80 <= 126.7
    EXPECT_EQ(DetailLines(4), 3);
    EXPECT_EQ(DetailLines(8), 1);
    EXPECT_EQ(DetailLines(16), 0);  // 2 x 16 = 32 > 22.4
    EXPECT_EQ(DetailLines(40), 0);
}

TEST_F(GenerationsTest, NoSlotGetsMoreThanFourDetailLines) {
    FillSixGenerations();
    iGenerations = 2;
    OpenMainWindow(640, 2000);
    EXPECT_EQ(DetailLines(1), 4);
    EXPECT_EQ(DetailLines(3), 4);
}

TEST_F(GenerationsTest, ALargerChartReadsTheNewSlotsUnderTheHourglassOfItsPaint) {
    OpenMainWindow();
    ASSERT_EQ(iTafelFilledTo, 15);
    const size_t before = Windows().cursorsShown().size();
    SendMessage(hwnd_, WM_COMMAND, 106, 0);
    EXPECT_EQ(iTafelFilledTo, 63);
    const std::vector<platform::CursorShape> shown(Windows().cursorsShown().begin() + static_cast<long>(before),
                                                   Windows().cursorsShown().end());
    using enum platform::CursorShape;
    EXPECT_EQ(shown, (std::vector{Wait, Wait, Arrow, Arrow}));
}

TEST_F(GenerationsTest, FixedModeKeepsItsCountWhateverTheSize) {
    OpenMainWindow(200, 100);
    EXPECT_EQ(iGenerations, 4);
    EXPECT_EQ(iMaxShownTafel, 15);
}

TEST_F(GenerationsTest, SixGenerationsDrawSixtyThreeSlotLines) {
    iGenerations = 6;
    OpenMainWindow(640, 400);
    int slotLines = 0;
    for (const auto& line : platform::Lines(Log()))
        if (line.from.y == line.to.y && line.from.x != line.to.x && line.from.x != 0) ++slotLines;
    EXPECT_EQ(slotLines, 63);
}

}  // namespace
}  // namespace kinlook_test
