// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window paints again when it shows a new drawing: wherever the old or the new one drew
// something the other did not draw in the same order, and nowhere that both drew alike.
#include "platform/qt/drawing/recorded_draws.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform::qt {
namespace {

// Builds pairs of small recorded drawings by hand and checks the region ChangedArea returns for
// each pair. Fill and Text make single draws, Snapshot puts them over a white background of this
// size, and Covers tests the resulting region. No window or painter is involved, so each draw's
// bounds must be set here to match its operation.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

RecordedDraw Fill(DeviceRect rect, uint32_t colorref) {
    RecordedDraw fill;
    fill.operation = RecordedFill{rect, colorref};
    // DeviceRect leaves out its right and bottom edges, while QRect built from two corners
    // includes both, hence the -1. {10, 10, 60, 40} gives columns 10 to 59 and rows 10 to 39, 50
    // by 30 pixels.
    fill.bounds = QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
    return fill;
}

RecordedDraw Text(DevicePoint origin, QRect bounds, std::shared_ptr<const QtMeasuredTexts::Shaped> shaped) {
    RecordedDraw text;
    RecordedText drawn;
    drawn.origin = origin;
    text.operation = drawn;
    text.bounds = bounds;
    text.shaped = std::move(shaped);
    return text;
}

DrawSnapshot Snapshot(std::vector<RecordedDraw> draws) {
    // The background goes in first, so it lies beneath the other draws and front() finds it later.
    draws.insert(draws.begin(), Fill({0, 0, kWidth, kHeight}, 0x00FFFFFF));
    auto list = std::make_shared<RecordedDraws>(std::move(draws));
    return DrawSnapshot{list, list->size(), kWidth, kHeight, 1.0};
}

// Subtracting the area leaves the uncovered part of rect, so one missed pixel makes this false;
// intersects() would accept a mere touch.
bool Covers(const QRegion& area, const QRect& rect) { return (QRegion(rect) - area).isEmpty(); }

TEST(ChangedAreaTest, CoversWhatDiffersAndLeavesWhatBothDrewAlike) {
    const RecordedDraw red = Fill({10, 10, 60, 40}, 0x000000FF);
    const RecordedDraw blue = Fill({40, 20, 90, 50}, 0x00FF0000);
    const RecordedDraw line = Fill({200, 100, 390, 101}, 0);
    // Both are default-constructed, so kin and look differ only in which object they are.
    const auto kin = std::make_shared<QtMeasuredTexts::Shaped>();
    const auto look = std::make_shared<QtMeasuredTexts::Shaped>();
    const QRect inked(30, 150, 40, 12);
    struct Case {
        const char* what;
        DrawSnapshot before;
        DrawSnapshot after;
        std::vector<QRect> painted;    // all of each must be painted again
        std::vector<QRect> untouched;  // none of each may be
    };
    const Case cases[] = {
        {"the same drawing", Snapshot({red, blue, line}), Snapshot({red, blue, line}), {}, {QRect(0, 0, 400, 300)}},
        {"the same fills in the other order",
         Snapshot({red, blue, line}),
         Snapshot({blue, red, line}),
         {QRect(40, 20, 20, 20)},
         {line.bounds}},
        {"a fill gone", Snapshot({red, line}), Snapshot({line}), {red.bounds}, {line.bounds}},
        {"a fill come", Snapshot({line}), Snapshot({line, blue}), {blue.bounds}, {line.bounds}},
        {"other glyphs where the same ink box lies",
         Snapshot({Text({30, 160}, inked, kin), line}),
         Snapshot({Text({30, 160}, inked, look), line}),
         {inked},
         {line.bounds}},
        {"the same text moved",
         Snapshot({Text({30, 160}, inked, kin)}),
         Snapshot({Text({31, 160}, inked.translated(1, 0), kin)}),
         {inked.united(inked.translated(1, 0))},
         {}},
    };
    for (const Case& c : cases) {
        const QRegion changed = ChangedArea(c.before, c.after);
        for (const QRect& rect : c.painted) EXPECT_TRUE(Covers(changed, rect)) << c.what;
        for (const QRect& rect : c.untouched) EXPECT_FALSE(changed.intersects(rect)) << c.what;
    }
}

TEST(ChangedAreaTest, AnotherBackgroundOrSizePaintsEverything) {
    const RecordedDraw line = Fill({200, 100, 390, 101}, 0);
    const DrawSnapshot white = Snapshot({line});
    DrawSnapshot grey = Snapshot({line});
    // Each Snapshot call makes its own list, so this edit leaves white as it was.
    std::const_pointer_cast<RecordedDraws>(grey.draws)->front().operation =
        RecordedFill{{0, 0, kWidth, kHeight}, 0x00808080};
    DrawSnapshot wider = Snapshot({line});
    // Only the width differs; the draws stay equal, so the size alone must force the full repaint,
    // including the added column 400.
    wider.width = kWidth + 1;
    EXPECT_TRUE(Covers(ChangedArea(white, grey), QRect(0, 0, kWidth, kHeight)));
    EXPECT_TRUE(Covers(ChangedArea(white, wider), QRect(0, 0, kWidth + 1, kHeight)));
}

}  // namespace
}  // namespace platform::qt
