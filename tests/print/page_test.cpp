// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page on the fake printer. At 254 dpi one device unit is 0.1 mm, so a point (x, y) of the
// page lands on the device at (x, -y); the headless fonts make every width exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "data/pedigree_table.h"
#include "platform/gdi/counts.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/drawing_backend.h"
#include "print/print_page.h"

using platform::DrawingRecord;
using platform::RecordedLine;
using platform::RecordedText;

namespace {

// Units are 0.1 mm with y growing upwards from the top edge, so y is negative on the page: slot 1
// at (165, -1265) lies 16.5 mm from the left and 126.5 mm down. Labels start 10 units right of x,
// except in slot 1, where the step is 100.
struct Anchor {
    int16_t x, y;    // left end of the slot's name line
    int16_t labelX;  // where its labels start
};

// The anchor table of the page, slots 1 to 15 (index 0 unused).
constexpr Anchor kAnchors[16] = {
    {0, 0, 0},           {165, -1265, 265},   {255, -645, 265},    {255, -1905, 265},
    {865, -305, 875},    {865, -935, 875},    {865, -1605, 875},   {865, -2235, 875},
    {1445, -135, 1455},  {1445, -475, 1455},  {1445, -765, 1455},  {1445, -1105, 1455},
    {1445, -1435, 1455}, {1445, -1775, 1455}, {1445, -2065, 1455}, {1445, -2405, 1455},
};

// Slot i descends to slot i / 2, and from slot 3 on fromY is that slot's anchor y: slot 9 starts
// at -305, the height of slot 4. Slot 2 is the exception and starts at -1140, 125 units above slot
// 1's line. toY is the slot's own anchor y.
struct Path {
    int16_t x, fromY, toY, toX;  // the vertical segment at x, then the horizontal one to toX
};

// The connecting lines of slots 2 to 15.
constexpr Path kPaths[16] = {
    {},
    {},
    {255, -1140, -645, 865},
    {255, -1265, -1905, 865},
    {865, -645, -305, 1445},
    {865, -645, -935, 1445},
    {865, -1905, -1605, 1445},
    {865, -1905, -2235, 1445},
    {1445, -305, -135, 2070},
    {1445, -305, -475, 2070},
    {1445, -935, -765, 2070},
    {1445, -935, -1105, 2070},
    {1445, -1605, -1435, 2070},
    {1445, -1605, -1775, 2070},
    {1445, -2235, -2065, 2070},
    {1445, -2235, -2405, 2070},
};

// Headless fonts at 254 dpi: the small sans-serif glyph is 15 units wide, so "Married " is 120; the large
// serif font of height 50 has descent 9; both small fonts are 30 high without leading.
constexpr int16_t kMarriedWidth = 120;
// The gap between the name line and the label block: label line k lies 9 + 30 * k units below the
// anchor.
constexpr int16_t kNameDescent = 9;
constexpr int16_t kLineHeight = 30;

bool IsFont(const RecordedText& text, const char* face, int height) {
    return text.font.face == face && text.font.height == height;
}

std::vector<RecordedText> TextsIn(const DrawingRecord& log, const char* face, int height) {
    std::vector<RecordedText> result;
    for (const RecordedText& text : platform::Texts(log))
        if (IsFont(text, face, height)) result.push_back(text);
    return result;
}

// Each string and year carries the slot number, so a value printed in the wrong slot shows up. The
// years do not overlap either: births 1801 to 1815, marriages 1831 to 1845, deaths 1881 to 1895.
// The Display fields are left alone, since printing fills them.
void FillSlot(int16_t i) {
    TAFEL_INDIVIDUAL& slot = TafelIndividual[i];
    slot.RIN = static_cast<uint16_t>(i);
    std::snprintf(slot.Surname, sizeof slot.Surname, "Sur%d", i);
    std::snprintf(slot.Given1, sizeof slot.Given1, "Given%d", i);
    slot.BirthDate = {1, 2, static_cast<uint16_t>(1800 + i), 2, 0};
    slot.DeathDate = {3, 4, static_cast<uint16_t>(1880 + i), 2, 0};
    slot.MarriageDate = {5, 6, static_cast<uint16_t>(1830 + i), 2, 0};
    std::snprintf(slot.BirthPlace1, sizeof slot.BirthPlace1, "Birth%d", i);
    std::snprintf(slot.DeathPlace1, sizeof slot.DeathPlace1, "Death%d", i);
    std::snprintf(slot.MarriagePlace1, sizeof slot.MarriagePlace1, "Marr%d", i);
}

class PrintedPage : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = platform::headless::InstallHeadlessDrawingBackend();
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        EmptyTafel();
    }
    // The table and the back end are global, so both are reset for tests of other fixtures that
    // run later in the same program.
    void TearDown() override {
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        EmptyTafel();
        platform::SetDrawingBackend(nullptr);
    }

    // Draws the page on a fresh fake printer DC and gives back what reached its page.
    // Letter without margins: room for the whole layout.
    DrawingRecord Print(int dpi) { return PrintOn(17 * dpi / 2, 11 * dpi, dpi); }

    DrawingRecord PrintOn(int width, int height, int dpi) {
        backend_->printerSettings.page = {width, height, dpi, dpi};
        const HDC hdc = CreateDC("FAKE", "Fake Printer", "LPT1:", nullptr);
        EXPECT_NE(hdc, 0);
        PageGDICalls(hdc, GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, VERTRES));
        countsAfterPage_ = platform::CurrentGdiCounts();
        DeleteDC(hdc);
        return backend_->lastPrintJob()->page;
    }

    std::shared_ptr<platform::headless::HeadlessDrawingBackend> backend_;
    platform::GdiCounts countsAfterPage_;
};

TEST_F(PrintedPage, NamesAndNumbersStandAtTheAnchors) {
    for (int16_t i = 1; i <= 15; i++) FillSlot(i);
    const DrawingRecord log = Print(254);

    const std::vector<RecordedText> names = TextsIn(log, "Times New Roman", 50);
    ASSERT_EQ(names.size(), 15u);
    for (int16_t i = 1; i <= 15; i++) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const RecordedText& name = names[i - 1];
        EXPECT_EQ(name.text, "Given" + std::to_string(i) + " SUR" + std::to_string(i));
        EXPECT_EQ(name.text, TafelIndividual[i].DisplayName);
        EXPECT_EQ(name.align, TA_LEFT | TA_BASELINE);
        EXPECT_EQ(name.reference.x, kAnchors[i].x + 5);
        EXPECT_EQ(name.reference.y, -(kAnchors[i].y + 5));

        const auto number = platform::FindText(log, std::to_string(i));
        ASSERT_TRUE(number.has_value());
        EXPECT_TRUE(IsFont(*number, "Helv", 30));
        EXPECT_EQ(number->align, TA_RIGHT | TA_BASELINE);
        EXPECT_EQ(number->reference.x, kAnchors[i].x - 15);
        EXPECT_EQ(number->reference.y, -kAnchors[i].y);
    }
}

TEST_F(PrintedPage, ConnectingLinesJoinEachAncestorToTheChild) {
    const DrawingRecord log = Print(254);
    const std::vector<RecordedLine> lines = platform::Lines(log);
    ASSERT_EQ(lines.size(), 1u + 2u * 14u);

    // Slot 1: one thick line of 650 units to the right.
    EXPECT_EQ(lines[0].from.x, 165);
    EXPECT_EQ(lines[0].from.y, 1265);
    EXPECT_EQ(lines[0].to.x, 815);
    EXPECT_EQ(lines[0].to.y, 1265);
    EXPECT_EQ(lines[0].penWidth, 4);
    EXPECT_EQ(lines[0].colorref, RGB(0, 0, 0));

    for (int16_t i = 2; i <= 15; i++) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const RecordedLine& up = lines[1 + 2 * (i - 2)];
        const RecordedLine& across = lines[2 + 2 * (i - 2)];
        const Path& path = kPaths[i];
        EXPECT_EQ(up.from.x, path.x);
        EXPECT_EQ(up.from.y, -path.fromY);
        EXPECT_EQ(up.to.x, path.x);
        EXPECT_EQ(up.to.y, -path.toY);
        EXPECT_EQ(across.from.x, path.x);
        EXPECT_EQ(across.from.y, -path.toY);
        EXPECT_EQ(across.to.x, path.toX);
        EXPECT_EQ(across.to.y, -path.toY);
        // The path's corner is the slot's anchor.
        EXPECT_EQ(up.to.x, kAnchors[i].x);
        EXPECT_EQ(up.to.y, -kAnchors[i].y);
        EXPECT_EQ(up.penWidth, 1);
        EXPECT_EQ(across.penWidth, 1);
    }
}

TEST_F(PrintedPage, LabelLinesByOddAndEvenSlot) {
    for (int16_t i = 1; i <= 15; i++) FillSlot(i);
    const DrawingRecord log = Print(254);

    const std::vector<RecordedText> labels = TextsIn(log, "Helv", 30);  // numbers and labels
    const std::vector<RecordedText> values = TextsIn(log, "Times New Roman", 30);
    size_t nextLabel = 0;
    size_t nextValue = 0;
    for (int16_t i = 1; i <= 15; i++) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const TAFEL_INDIVIDUAL& slot = TafelIndividual[i];
        std::vector<std::pair<std::string, std::string>> expected = {{"Born", slot.DisplayBirthDate},
                                                                     {"Place", slot.DisplayBirthPlace}};
        if (i % 2 == 0) {
            expected.push_back({"Marr'd", slot.DisplayMarriageDate});
            expected.push_back({"Place", slot.DisplayMarriagePlace});
        }
        expected.push_back({"Died", slot.DisplayDeathDate});
        expected.push_back({"Place", slot.DisplayDeathPlace});
        ASSERT_EQ(expected.size(), i % 2 == 0 ? 6u : 4u);

        ASSERT_LT(nextLabel, labels.size());
        EXPECT_EQ(labels[nextLabel++].text, std::to_string(i));  // the slot number comes first
        for (size_t k = 1; k <= expected.size(); k++) {
            SCOPED_TRACE("line " + std::to_string(k));
            ASSERT_LT(nextLabel, labels.size());
            ASSERT_LT(nextValue, values.size());
            const RecordedText& label = labels[nextLabel++];
            const RecordedText& value = values[nextValue++];
            const int lineY = -(kAnchors[i].y - kNameDescent - kLineHeight * static_cast<int>(k));
            EXPECT_EQ(label.text, expected[k - 1].first);
            EXPECT_EQ(label.align, TA_LEFT | TA_BASELINE);
            EXPECT_EQ(label.reference.x, kAnchors[i].labelX);
            EXPECT_EQ(label.reference.y, lineY);
            EXPECT_FALSE(value.text.empty());
            EXPECT_EQ(value.text, expected[k - 1].second);
            EXPECT_EQ(value.align, TA_LEFT | TA_BASELINE);
            EXPECT_EQ(value.reference.x, kAnchors[i].labelX + kMarriedWidth);
            EXPECT_EQ(value.reference.y, lineY);
        }
    }
    EXPECT_EQ(nextLabel, labels.size());
    EXPECT_EQ(nextValue, values.size());
}

TEST_F(PrintedPage, SlotOneLabelsStartRightOfTheLineJoiningItsParents) {
    FillSlot(1);
    const DrawingRecord log = Print(254);
    const auto born = platform::FindText(log, "Born");
    ASSERT_TRUE(born.has_value());
    EXPECT_EQ(born->reference.x, 265);
    EXPECT_GT(born->reference.x, kPaths[2].x);
}

TEST_F(PrintedPage, BeforeAnyDatabaseOnlyTheFrameIsPrinted) {
    const DrawingRecord log = Print(254);

    const auto title = platform::FindText(log, "Pedigree Chart");
    ASSERT_TRUE(title.has_value());
    EXPECT_TRUE(IsFont(*title, "Helv", 70));
    EXPECT_EQ(title->align, TA_LEFT | TA_TOP);
    EXPECT_EQ(title->reference.x, 190);
    EXPECT_EQ(title->reference.y, 50);

    // Title, 15 numbers, 4 labels for each of the 8 odd slots and 6 for each of the 7 even ones; no
    // name and no value.
    int numbers = 0, labels = 0;
    for (const RecordedText& text : platform::Texts(log)) {
        if (text.text == "Pedigree Chart") continue;
        ASSERT_TRUE(IsFont(text, "Helv", 30)) << text.text;
        const bool isLabel =
            text.text == "Born" || text.text == "Place" || text.text == "Marr'd" || text.text == "Died";
        isLabel ? labels++ : numbers++;
    }
    EXPECT_EQ(numbers, 15);
    EXPECT_EQ(labels, 8 * 4 + 7 * 6);
    EXPECT_EQ(platform::Lines(log).size(), 29u);
}

TEST_F(PrintedPage, FourFontsOfTwoFamilies) {
    FillSlot(1);
    const DrawingRecord log = Print(254);
    struct Expected {
        std::string text;
        const char* face;
        int height;
        uint8_t pitchAndFamily;
    };
    const Expected cases[] = {
        {"Pedigree Chart", "Helv", 70, VARIABLE_PITCH | FF_SWISS},
        {"1", "Helv", 30, VARIABLE_PITCH | FF_SWISS},
        {TafelIndividual[1].DisplayName, "Times New Roman", 50, VARIABLE_PITCH | FF_ROMAN},
        {TafelIndividual[1].DisplayBirthDate, "Times New Roman", 30, VARIABLE_PITCH | FF_ROMAN},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.text);
        const auto text = platform::FindText(log, expected.text);
        ASSERT_TRUE(text.has_value());
        EXPECT_FALSE(text->font.systemFont);
        EXPECT_EQ(text->font.face, expected.face);
        EXPECT_EQ(text->font.height, expected.height);
        EXPECT_EQ(text->font.width, 0);
        EXPECT_EQ(text->font.weight, FW_NORMAL);
        EXPECT_EQ(text->font.pitchAndFamily, expected.pitchAndFamily);
        EXPECT_FALSE(text->font.italic || text->font.underline || text->font.strikeOut);
        EXPECT_EQ(text->colorref, RGB(0, 0, 0));
    }
}

TEST_F(PrintedPage, PensAndFontsAreAllReleased) {
    // An even slot, so that the marriage lines are drawn as well.
    FillSlot(2);
    const platform::GdiCounts before = platform::CurrentGdiCounts();
    Print(254);
    // Zero while the DC is still open: the page code itself releases its pens and fonts, without
    // help from DeleteDC.
    EXPECT_EQ(countsAfterPage_.pens, 0u);
    EXPECT_EQ(countsAfterPage_.fonts, 0u);
    EXPECT_EQ(platform::CurrentGdiCounts(), before);
}

TEST_F(PrintedPage, NamesAreFittedInTheSerifFontThatDrawsThemToTheirRoom) {
    // The large serif font's glyphs and its blank are 25 units. A name's room runs from its start (the
    // anchor + 5) to the next column's line, or to 2070 for slots 8 to 15, less that blank: for slot 1
    // 865 - 170 - 25 = 670 units (26 glyphs), slot 2 580 (23), slot 5 550 (22), slot 8 595 (23). The
    // small sans-serif font (15 units) that fits the other strings to 530 - 120 = 410 units would take
    // 27 glyphs.
    struct Case {
        int slot;
        const char* given;
        const char* surname;
        const char* shown;
    } const cases[] = {
        {5, "Maximiliana", "Quellenbro", "Maximiliana QUELLENBRO"},          // 22 glyphs: fits as it is
        {5, "Maximilianas", "Quellenbro", "M. QUELLENBRO"},                  // 23: the initial
        {1, "Maximilianas", "Quellenbrocka", "Maximilianas QUELLENBROCKA"},  // 26
        {1, "Maximilianas", "Quellenbrockar", "M. QUELLENBROCKAR"},          // 27
        {2, "Maximilianas", "Quellenbro", "Maximilianas QUELLENBRO"},        // 23
        {2, "Maximilianas", "Quellenbrok", "M. QUELLENBROK"},                // 24
        {8, "Maximilianas", "Quellenbro", "Maximilianas QUELLENBRO"},        // 23
        {8, "Maximilianas", "Quellenbrok", "M. QUELLENBROK"},                // 24
        {5, "Eleanor", "Hinterbergmosers", "E. HINTERBERGMOSERS"},           // a 16-letter surname: 24, then 19
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        EmptyTafel();
        FillSlot(c.slot);
        std::strcpy(TafelIndividual[c.slot].Given1, c.given);
        std::strcpy(TafelIndividual[c.slot].Surname, c.surname);
        std::strcpy(TafelIndividual[c.slot].DisplayName, "stale from the screen");
        std::strcpy(TafelIndividual[c.slot].BirthPlace1, "Quellenbrockarts");  // 27 glyphs with ", Wittstock"
        std::strcpy(TafelIndividual[c.slot].BirthPlace2, "Wittstock");
        const DrawingRecord log = Print(254);

        EXPECT_STREQ(TafelIndividual[c.slot].DisplayName, c.shown);
        const auto name = platform::FindText(log, c.shown);
        ASSERT_TRUE(name.has_value());
        EXPECT_TRUE(IsFont(*name, "Times New Roman", 50));
        // The other strings are fitted in the small sans-serif font as before; dates stay whole.
        EXPECT_STREQ(TafelIndividual[c.slot].DisplayBirthPlace, "Quellenbrockarts, Wittstock");
        EXPECT_EQ(TafelIndividual[c.slot].DisplayBirthDate, "1 Feb " + std::to_string(1800 + c.slot));
    }
}

class PrintedPageAtDpi : public PrintedPage, public ::testing::WithParamInterface<int> {};

// At 150 dpi the metrics read before the mapping differ from those the mapping would give.
INSTANTIATE_TEST_SUITE_P(Printers, PrintedPageAtDpi, ::testing::Values(300, 150));

TEST_P(PrintedPageAtDpi, TheLayoutKeepsItsPhysicalSize) {
    const int dpi = GetParam();
    FillSlot(5);
    const DrawingRecord log = Print(dpi);
    const auto device = [dpi](int units) { return static_cast<int>(std::lround(units * dpi / 254.0)); };

    const std::vector<RecordedLine> lines = platform::Lines(log);
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0].from.x, device(165));
    EXPECT_EQ(lines[0].from.y, device(1265));
    EXPECT_EQ(lines[0].to.x, device(815));
    EXPECT_EQ(lines[0].penWidth, device(4));
    for (int16_t i = 2; i <= 15; i++) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const RecordedLine& up = lines[1 + 2 * (i - 2)];
        const RecordedLine& across = lines[2 + 2 * (i - 2)];
        EXPECT_EQ(up.from.x, device(kPaths[i].x));
        EXPECT_EQ(up.from.y, device(-kPaths[i].fromY));
        EXPECT_EQ(up.to.y, device(-kPaths[i].toY));
        EXPECT_EQ(across.to.x, device(kPaths[i].toX));
        EXPECT_EQ(up.penWidth, device(1));
    }

    const auto title = platform::FindText(log, "Pedigree Chart");
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->reference.x, device(190));
    EXPECT_EQ(title->reference.y, device(50));
    EXPECT_EQ(title->font.height, device(70));

    // The metrics were read in device units and serve unchanged as page units.
    const auto born = platform::FindText(log, "Born");
    ASSERT_TRUE(born.has_value());
    EXPECT_EQ(born->reference.y, device(-(kAnchors[1].y - kNameDescent - kLineHeight)));
    const auto name = platform::FindText(log, TafelIndividual[5].DisplayName);
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(name->reference.x, device(kAnchors[5].x + 5));
    EXPECT_EQ(name->reference.y, device(-(kAnchors[5].y + 5)));
}

// A printable area too small for the layout: the whole page scaled down alike on both axes so that every
// line and text stays inside; the axis that is short sets the scale.
struct SmallArea {
    const char* name;
    int width, height;  // device pixels at 254 dpi
    bool widthBinds;
};

void PrintTo(const SmallArea& area, std::ostream* os) { *os << area.name; }

class PrintedPageOnSmallArea : public PrintedPage, public ::testing::WithParamInterface<SmallArea> {};

INSTANTIATE_TEST_SUITE_P(Areas, PrintedPageOnSmallArea,
                         ::testing::Values(SmallArea{"A4Margins", 1973, 2843, true},
                                           SmallArea{"Short", 2100, 2000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrintedPageOnSmallArea, TheWholePageIsScaledDownToFit) {
    const SmallArea area = GetParam();
    for (int16_t i = 1; i <= 15; i++) FillSlot(i);
    const DrawingRecord log = PrintOn(area.width, area.height, 254);
    const std::vector<RecordedLine> lines = platform::Lines(log);
    ASSERT_EQ(lines.size(), 29u);

    // One scale for both axes: the thick line of slot 1 at (165, -1265) to (815, -1265).
    const double scale = (lines[0].to.x - lines[0].from.x) / 650.0;
    EXPECT_LT(scale, 1.0);
    EXPECT_NEAR(lines[0].from.x, 165 * scale, 1.0);
    EXPECT_NEAR(lines[0].from.y, 1265 * scale, 1.0);
    EXPECT_NEAR(lines[1].from.y, 1140 * scale, 1.0);
    EXPECT_GE(lines[0].penWidth, 1);

    int right = 0, bottom = 0;
    for (const RecordedLine& line : lines) {
        for (const auto& point : {line.from, line.to}) {
            EXPECT_GE(point.x, 0);
            EXPECT_GE(point.y, 0);
            right = std::max(right, point.x);
            bottom = std::max(bottom, point.y);
        }
    }
    for (const RecordedText& text : platform::Texts(log)) {
        SCOPED_TRACE(text.text);
        EXPECT_GE(text.origin.x, 0);
        EXPECT_LE(text.origin.x, area.width);
        const int descent = text.font.height - (text.font.height * 13 + 8) / 16;
        bottom = std::max(bottom, text.origin.y + descent);
    }
    EXPECT_LE(right, area.width);
    EXPECT_LE(bottom, area.height);
    // The short axis is filled, to within a pixel or two of rounding.
    if (area.widthBinds) {
        EXPECT_GE(right, area.width - 3);
    } else {
        EXPECT_GE(bottom, area.height - 3);
    }
}

}  // namespace
