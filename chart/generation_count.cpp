// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/generation_count.h"

#include "chart/layout_math.h"
#include "platform/gdi/gdi.h"

namespace {
// Works out how many generations fit by width and by height and takes the smaller. That number can
// be 0 or above six, so PaintChart passes it through ClampGenerations before using it.
const char szReferenceText[] = "Quellenbrockart";
constexpr int kMostGenerations = 6;
constexpr int kFewestGenerations = 2;
}  // namespace

int AutoGenerations(HDC hdc, int iX, float iY, int iTextHeight, int iBorderSides, int iBorderTop, int iBorderBottom) {
    const int w = LOWORD(GetTextExtent(hdc, szReferenceText, sizeof szReferenceText - 1));
    // A font whose reference text has no width limits nothing by width.
    const int iByWidth = w == 0 ? kMostGenerations : (iX - 2 * iBorderSides) / w;

    const int iTextLines =
        iTextHeight == 0 ? 0 : Trunc((static_cast<double>(iY) - iBorderTop - iBorderBottom) / iTextHeight);
    int iByHeight = 0;
    // Each generation doubles the slots, so 20 text lines pass the tests for 1, 2, 4, 8 and 16 and
    // give 5 generations.
    for (long j = 1; iTextLines >= j; j *= 2) ++iByHeight;

    return iByHeight < iByWidth ? iByHeight : iByWidth;
}

int16_t ClampGenerations(int iCount) {
    if (iCount < kFewestGenerations) return kFewestGenerations;
    if (iCount > kMostGenerations) return kMostGenerations;
    return static_cast<int16_t>(iCount);
}
