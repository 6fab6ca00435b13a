// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dialog_units.h"

#include <gtest/gtest.h>

TEST(DialogUnits, ConvertWithTheFontsAverageWidthAndHeight) {
    // The headless system font: 8 px wide, 16 px high. The OK button of the Open dialog.
    const platform::DeviceRect ok = platform::DialogRectToPixels({8, 16}, 161, 33, 32, 20);
    EXPECT_EQ(ok.left, 322);
    EXPECT_EQ(ok.top, 66);
    EXPECT_EQ(ok.right, 322 + 64);
    EXPECT_EQ(ok.bottom, 66 + 40);
}

TEST(DialogUnits, TruncateEachValueSeparately) {
    // A 7 x 14 font: 3 * 7 / 4 = 5 and 5 * 7 / 4 = 8; 3 * 14 / 8 = 5 and 5 * 14 / 8 = 8.
    const platform::DeviceRect r = platform::DialogRectToPixels({7, 14}, 3, 3, 5, 5);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.right, 5 + 8);
    EXPECT_EQ(r.top, 5);
    EXPECT_EQ(r.bottom, 5 + 8);
}
