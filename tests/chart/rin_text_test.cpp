// SPDX-License-Identifier: GPL-3.0-or-later
// The grey RIN after a name is drawn whole or not at all: cut at the column's clip it would read as
// another person's number. On the headless font (8 px glyphs), four generations.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "data/pedigree_table.h"
#include "tests/support/main_window_harness.h"

namespace kinlook_test {
namespace {

struct RinCase {
    int clientWidth;
    bool drawn;
};
void PrintTo(const RinCase& c, std::ostream* os) { *os << "client width " << c.clientWidth; }

class RinTextTest : public MainWindowTest, public ::testing::WithParamInterface<RinCase> {};

bool Drew(const std::vector<std::string>& drawn, const std::string& text) {
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](const std::string& line) { return line.rfind("text '" + text + "'", 0) == 0; });
}

// "Ann LEE" from x 7 is 56 px, " 1234" after it 40 px more: its last digit ends at x 103. The root's
// column is (width - 10) / 4 wide and clips its texts at 4 + that width.
TEST_P(RinTextTest, IsDrawnOnlyWhenItsLastDigitEndsInsideTheClip) {
    const RinCase c = GetParam();
    PutPerson(1, 1234, "Lee", "Ann");
    MarkTableFilled();
    OpenMainWindow(c.clientWidth, 400);
    FreshLog();
    PaintNow();
    const std::vector<std::string> drawn = Describe(Log());
    EXPECT_TRUE(Drew(drawn, "Ann LEE")) << "the name is fitted as before";
    EXPECT_EQ(Drew(drawn, " 1234"), c.drawn) << "clip right " << 4 + (c.clientWidth - 10) / 4;
    // No grey text but that one.
    const auto grey = std::count_if(drawn.begin(), drawn.end(),
                                    [](const std::string& line) { return line.find("#555555") != std::string::npos; });
    EXPECT_EQ(grey, c.drawn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, RinTextTest,
                         ::testing::Values(RinCase{406, true},     // the clip's right edge at 103: at the last digit's
                                           RinCase{409, true},     // still 103
                                           RinCase{402, false},    // 102: one pixel short
                                           RinCase{300, false}));  // far short

}  // namespace
}  // namespace kinlook_test
