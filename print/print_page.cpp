// SPDX-License-Identifier: GPL-3.0-or-later
// The printed pedigree page. Fixed layout in MM_LOMETRIC (0.1 mm, y up from the top-left corner of the
// printable area), the same on every printer and paper that holds it; scaled down on one that does not.
#include "print/print_page.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/pedigree_table.h"
#include "platform/gdi/gdi.h"
#include "text/display_person_name.h"
#include "text/display_vars.h"
#include "text/text_fits.h"

namespace {

constexpr int16_t kSlots = 15;
constexpr int16_t kTextSize = 90;

// Where each slot's name line starts before the shift of 35 left and 45 up; entry 0 is unused.
constexpr POINT kStoredCorner[kSlots + 1] = {
    {0, 0},       {200, -1310}, {290, -690},  {290, -1950},  {900, -350},   {900, -980},   {900, -1650},  {900, -2280},
    {1480, -180}, {1480, -520}, {1480, -810}, {1480, -1150}, {1480, -1480}, {1480, -1820}, {1480, -2110}, {1480, -2450},
};

constexpr int16_t kLastLineX = 2070;  // slots 8 to 15 have no father's column to end at

// Copies a display string, which may fill its whole field, into a text buffer.
void CopyText(char* buffer, const char* text, size_t textSize) {
    const size_t length = strnlen(text, textSize < kTextSize - 1 ? textSize : kTextSize - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

int16_t TextLength(const char* text) { return static_cast<int16_t>(std::strlen(text)); }

// Where the room of a slot's name ends: at the next column's line for slots 1 to 7 (slot 1's texts
// stand in the column of slots 2 and 3, its labels right of their line), at the layout's right edge
// for slots 8 to 15.
int16_t NameRoomEnd(const POINT Corner[], int16_t i) {
    if (i >= 8) return kLastLineX;
    return i >= 4 ? Corner[8].x : Corner[4].x;
}

// The name is drawn in the large serif font (selected on hdc), so it is fitted in that font, through
// the usual fallbacks, to its room from x to the next column less one blank; a surname too wide even
// alone is cut after the last character that fits, so that it never runs into the next column or
// off the page.
void FitNameForPage(HDC hdc, int16_t x, int16_t iRoomEnd, int16_t i) {
    TAFEL_INDIVIDUAL& slot = TafelIndividual[i];
    if (slot.RIN == 0) return;
    const int16_t iGap = static_cast<int16_t>(LOWORD(GetTextExtent(hdc, " ", 1)));
    const auto iRoom = static_cast<int16_t>(iRoomEnd - x - iGap);
    std::string name = GetDisplayPersonName(hdc, iRoom, slot.Surname, slot.Given1, slot.Given2, slot.Given3);
    while (!name.empty() && !TextFits(hdc, iRoom, name)) name.pop_back();
    const size_t length = name.size() < sizeof slot.DisplayName ? name.size() : sizeof slot.DisplayName - 1;
    std::memcpy(slot.DisplayName, name.data(), length);
    slot.DisplayName[length] = '\0';
}

struct LABEL_LINE {
    const char* label;
    const char* value;
    size_t valueSize;
};

template <size_t N>
LABEL_LINE Line(const char* label, const char (&value)[N]) {
    return {label, value, N};
}

// The label lines under a slot's name: four for odd slots, six for even ones (the couple's marriage).
int16_t LabelLines(int16_t i, LABEL_LINE lines[6]) {
    const TAFEL_INDIVIDUAL& slot = TafelIndividual[i];
    int16_t n = 0;
    lines[n++] = Line("Born", slot.DisplayBirthDate);
    lines[n++] = Line("Place", slot.DisplayBirthPlace);
    if (i % 2 == 0) {
        lines[n++] = Line("Marr'd", slot.DisplayMarriageDate);
        lines[n++] = Line("Place", slot.DisplayMarriagePlace);
    }
    lines[n++] = Line("Died", slot.DisplayDeathDate);
    lines[n++] = Line("Place", slot.DisplayDeathPlace);
    return n;
}

// How far below the top of the printable area the lowest label line reaches, in page units.
int16_t PageBottom(const POINT Corner[kSlots + 1], const TEXTMETRIC& tmLargeTimes, const TEXTMETRIC& tmSmallTimes,
                   const TEXTMETRIC& tmSmallHelv, int16_t iLineHeight) {
    const int16_t iDescent =
        tmSmallTimes.tmDescent > tmSmallHelv.tmDescent ? tmSmallTimes.tmDescent : tmSmallHelv.tmDescent;
    int16_t iBottom = 0;
    for (int16_t i = 1; i <= kSlots; i++) {
        const int16_t nLines = i % 2 == 0 ? 6 : 4;
        const int16_t yLast = static_cast<int16_t>(Corner[i].y - tmLargeTimes.tmDescent - iLineHeight * nLines);
        const int16_t iBelow = static_cast<int16_t>(iDescent - yLast);
        if (iBelow > iBottom) iBottom = iBelow;
    }
    return iBottom;
}

// A printable area narrower or shorter than the page (lines to x 2070, label lines to iBottom):
// the whole page is scaled down, alike on both axes, to fit inside it. Otherwise it stays as it is.
void FitPageInto(HDC hdcPrn, int16_t cxPage, int16_t cyPage, int16_t iBottom) {
    const int16_t iRight = kLastLineX + 1;  // with the thin pen's width
    const int16_t xDpi = GetDeviceCaps(hdcPrn, LOGPIXELSX);
    const int16_t yDpi = GetDeviceCaps(hdcPrn, LOGPIXELSY);
    if (cxPage <= 0 || cyPage <= 0 || xDpi <= 0 || yDpi <= 0) return;
    const int32_t lWidth = static_cast<int32_t>(cxPage) * 254 / xDpi;  // the printable area in page units
    const int32_t lHeight = static_cast<int32_t>(cyPage) * 254 / yDpi;
    if (lWidth >= iRight && lHeight >= iBottom) return;
    SetMapMode(hdcPrn, MM_ISOTROPIC);
    SetWindowExt(hdcPrn, iRight, iBottom);
    SetViewportExt(hdcPrn, cxPage, static_cast<int16_t>(-cyPage));
}

}  // namespace

void PageGDICalls(HDC hdcPrn, int16_t cxPage, int16_t cyPage) {
    char szText[kTextSize];
    char szValue[kTextSize];
    TEXTMETRIC tmLargeTimes, tmSmallTimes, tmLargeHelv, tmSmallHelv;
    POINT Corner[kSlots + 1];

    const HPEN hPenThin = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    const HPEN hPenThick = CreatePen(PS_SOLID, 4, RGB(0, 0, 0));
    const HFONT hFontLargeTimes =
        CreateFont(50, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                   PROOF_QUALITY, VARIABLE_PITCH | FF_ROMAN, "Times New Roman");
    const HFONT hFontSmallTimes =
        CreateFont(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                   PROOF_QUALITY, VARIABLE_PITCH | FF_ROMAN, "Times New Roman");
    const HFONT hFontLargeHelv = CreateFont(70, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                            CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
    const HFONT hFontSmallHelv = CreateFont(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                            CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");

    // Metrics in the default mapping, i.e. in device units; the layout uses them as page units.
    const HGDIOBJ hOriginalFont = SelectObject(hdcPrn, hFontLargeTimes);
    GetTextMetrics(hdcPrn, &tmLargeTimes);
    SelectObject(hdcPrn, hFontSmallTimes);
    GetTextMetrics(hdcPrn, &tmSmallTimes);
    SelectObject(hdcPrn, hFontLargeHelv);
    GetTextMetrics(hdcPrn, &tmLargeHelv);
    SelectObject(hdcPrn, hFontSmallHelv);
    GetTextMetrics(hdcPrn, &tmSmallHelv);

    const int16_t iHelvLine = static_cast<int16_t>(tmSmallHelv.tmHeight + tmSmallHelv.tmExternalLeading);
    const int16_t iTimesLine = static_cast<int16_t>(tmSmallTimes.tmHeight + tmSmallTimes.tmExternalLeading);
    const int16_t iLineHeight = iHelvLine > iTimesLine ? iHelvLine : iTimesLine;

    Corner[0] = kStoredCorner[0];
    for (int16_t i = 1; i <= kSlots; i++) {
        Corner[i].x = static_cast<int16_t>(kStoredCorner[i].x - 35);
        Corner[i].y = static_cast<int16_t>(kStoredCorner[i].y + 45);
    }

    SetMapMode(hdcPrn, MM_LOMETRIC);
    SetViewportOrg(hdcPrn, 0, 0);
    FitPageInto(hdcPrn, cxPage, cyPage, PageBottom(Corner, tmLargeTimes, tmSmallTimes, tmSmallHelv, iLineHeight));

    SelectObject(hdcPrn, hFontLargeHelv);
    SetTextAlign(hdcPrn, TA_LEFT | TA_TOP);
    std::strcpy(szText, "Pedigree Chart");
    TextOut(hdcPrn, 190, -50, szText, TextLength(szText));

    HGDIOBJ hOriginalPen = 0;
    for (int16_t i = 1; i <= kSlots; i++) {
        const int16_t x = Corner[i].x;
        const int16_t y = Corner[i].y;

        // Refit the slot's strings for the page, measured in the small sans-serif font; the name then
        // in the large serif font that draws it, to the room it has.
        SelectObject(hdcPrn, hFontSmallHelv);
        const int16_t e = static_cast<int16_t>(LOWORD(GetTextExtent(hdcPrn, "Married ", 8)));
        const int16_t iLabelX = static_cast<int16_t>((i == 1 ? Corner[3].x : x) + 10);
        const int16_t iValueX = static_cast<int16_t>(iLabelX + e);
        UPDATEDISPLAYVARS(hdcPrn, static_cast<int16_t>(530 - e), 0, i);

        SelectObject(hdcPrn, hFontLargeTimes);
        FitNameForPage(hdcPrn, static_cast<int16_t>(x + 5), NameRoomEnd(Corner, i), i);
        SetTextAlign(hdcPrn, TA_LEFT | TA_BASELINE);
        CopyText(szText, TafelIndividual[i].DisplayName, sizeof TafelIndividual[i].DisplayName);
        TextOut(hdcPrn, static_cast<int16_t>(x + 5), static_cast<int16_t>(y + 5), szText, TextLength(szText));

        SelectObject(hdcPrn, hFontSmallHelv);
        SetTextAlign(hdcPrn, TA_RIGHT | TA_BASELINE);
        std::snprintf(szText, sizeof szText, "%i", i);
        TextOut(hdcPrn, static_cast<int16_t>(x - 15), y, szText, TextLength(szText));

        LABEL_LINE lines[6];
        const int16_t nLines = LabelLines(i, lines);
        const int16_t y0 = static_cast<int16_t>(y - tmLargeTimes.tmDescent);
        for (int16_t k = 1; k <= nLines; k++) {
            const int16_t yLine = static_cast<int16_t>(y0 - iLineHeight * k);
            SetTextAlign(hdcPrn, TA_LEFT | TA_BASELINE);
            SelectObject(hdcPrn, hFontSmallHelv);
            std::strcpy(szText, lines[k - 1].label);
            TextOut(hdcPrn, iLabelX, yLine, szText, TextLength(szText));
            SelectObject(hdcPrn, hFontSmallTimes);
            CopyText(szValue, lines[k - 1].value, lines[k - 1].valueSize);
            TextOut(hdcPrn, iValueX, yLine, szValue, TextLength(szValue));
        }

        if (i == 1) {
            hOriginalPen = SelectObject(hdcPrn, hPenThick);
            MoveTo(hdcPrn, x, y);
            LineTo(hdcPrn, static_cast<int16_t>(x + 650), y);
        } else {
            const int16_t yStart = i == 2 ? static_cast<int16_t>(Corner[1].y + 125) : Corner[i / 2].y;
            const int16_t xEnd = 2 * i <= kSlots ? Corner[2 * i].x : kLastLineX;
            SelectObject(hdcPrn, hPenThin);
            MoveTo(hdcPrn, x, yStart);
            LineTo(hdcPrn, x, y);
            LineTo(hdcPrn, xEnd, y);
        }
    }

    // Give the DC its own objects back so that the page's pens and fonts can be deleted.
    SelectObject(hdcPrn, hOriginalPen);
    SelectObject(hdcPrn, hOriginalFont);
    DeleteObject(hPenThin);
    DeleteObject(hPenThick);
    DeleteObject(hFontLargeTimes);
    DeleteObject(hFontSmallTimes);
    DeleteObject(hFontLargeHelv);
    DeleteObject(hFontSmallHelv);
}
