// SPDX-License-Identifier: GPL-3.0-or-later
// The pedigree chart: one column per generation, each ancestor a line with the name on it, the RIN
// after the name and up to four detail lines below, joined to the child by a connector at the
// column's left edge; the status line with the banner at the bottom.
//
// The layout's arithmetic is fixed, so that every chart lands on the same pixels on every machine:
// the float variables hold single precision, every expression is evaluated in double from them as
// stored, and conversions to whole pixels truncate toward zero.
#include "chart/chart_paint.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "chart/chart_layout.h"
#include "chart/chart_parts.h"
#include "chart/generation_count.h"
#include "chart/layout_math.h"
#include "chart/status_line.h"
#include "data/pedigree_table.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "state/view_state.h"
#include "text/display_vars.h"

int16_t iWidth = 0;
RECT rectHitArea[TAFEL_SLOTS] = {};
const char szBanner[] = "Kinlook for Windows by Quellenbrockart";

namespace {

constexpr COLORREF kNameColor = 0x00FF0000;  // blue
constexpr COLORREF kRINColor = 0x00555555;   // dark grey
constexpr COLORREF kDetailColor = 0x00000000;
constexpr int kMostDetailLines = 4;

struct ChartFrame {
    HDC hdc;
    TEXTMETRIC tm;
    int iTextHeight;
    int iBorderTop;
    int iBorderBottom;
    int iBorderSides;
    float iStatusLineY;
};

const char* DetailLine(const TAFEL_INDIVIDUAL& slot, int k) {
    switch (k) {
    case 1:
        return slot.DisplayBirthDate;
    case 2:
        return slot.DisplayBirthPlace;
    case 3:
        return slot.DisplayDeathDate;
    default:
        return slot.DisplayDeathPlace;
    }
}

void DrawText(HDC hdc, int x, int y, const RECT* r, const char* text) {
    ExtTextOut(hdc, static_cast<int16_t>(x), static_cast<int16_t>(y), ETO_CLIPPED, r, text,
               static_cast<UINT>(strlen(text)), nullptr);
}

// The texts of one slot: name on the line, RIN after it in grey, then the detail lines that fit.
void DrawSlotTexts(const ChartFrame& f, const TAFEL_INDIVIDUAL& slot, int x0, float iLineY, float iHeight,
                   const RECT* r) {
    char buff[100];
    int iLineX = x0 + 2;
    SetTextColor(f.hdc, kNameColor);
    DrawText(f.hdc, iLineX, Trunc(iLineY), r, slot.DisplayName);

    if (slot.RIN != 0) {
        snprintf(buff, sizeof buff, " %u", static_cast<unsigned>(slot.RIN));
        iLineX += LOWORD(GetTextExtent(f.hdc, slot.DisplayName, static_cast<int16_t>(strlen(slot.DisplayName))));
        // A RIN cut at the clip would read as another person's number: it is drawn whole or not at all.
        const int iRINRight = iLineX + LOWORD(GetTextExtent(f.hdc, buff, static_cast<int16_t>(strlen(buff))));
        if (iRINRight <= r->right) {
            SetTextColor(f.hdc, kRINColor);
            DrawText(f.hdc, iLineX, Trunc(iLineY), r, buff);
        }
    }

    SetTextColor(f.hdc, kDetailColor);
    for (int k = 1;
         static_cast<double>((k + 1) * f.iTextHeight) <= static_cast<double>(iHeight) && k <= kMostDetailLines; ++k) {
        snprintf(buff, sizeof buff, "%s", DetailLine(slot, k));
        DrawText(f.hdc, x0 + 2, Trunc(static_cast<double>(k * f.iTextHeight) + static_cast<double>(iLineY)), r, buff);
    }
}

// All slots, generation by generation, each completely before the next.
void DrawSlots(const ChartFrame& f, HPEN hPen, HGDIOBJ* hOldPen) {
    int iLines = 1;
    int iTafelNumber = 1;
    float iHeight = 0.0f;
    for (int i = 1; i <= iGenerations; ++i) {
        float iOldHeight = iHeight;
        iHeight =
            static_cast<float>((static_cast<double>(f.iStatusLineY) - (f.iBorderTop + f.iBorderBottom)) / (iLines + 1));
        for (int j = 1; j <= iLines; ++j, ++iTafelNumber) {
            int iOldj = (j + 1) / 2;
            if (i == 1) {
                iOldj = j;
                iOldHeight = iHeight;
            }
            const int x0 = (i - 1) * iWidth + f.iBorderSides;
            MoveTo(f.hdc, static_cast<int16_t>(x0),
                   static_cast<int16_t>(Trunc(static_cast<double>(iOldj) * iOldHeight + f.iBorderTop)));
            const float iLineY = static_cast<float>(static_cast<double>(j) * iHeight + f.iBorderTop);

            RECT& hit = rectHitArea[iTafelNumber];
            hit.left = static_cast<int16_t>(x0 + 1);
            hit.top = static_cast<int16_t>(Trunc(static_cast<double>(iLineY) - f.tm.tmAscent));
            hit.right = static_cast<int16_t>(x0 + iWidth - 1);
            hit.bottom = static_cast<int16_t>(Trunc(f.tm.tmDescent + static_cast<double>(iLineY) + 1));

            const HGDIOBJ hPrevious = SelectObject(f.hdc, hPen);
            if (iTafelNumber == 1) *hOldPen = hPrevious;
            LineTo(f.hdc, static_cast<int16_t>(x0), static_cast<int16_t>(Trunc(iLineY)));
            LineTo(f.hdc, static_cast<int16_t>(i * iWidth + f.iBorderSides), static_cast<int16_t>(Trunc(iLineY)));

            RECT r;
            r.left = static_cast<int16_t>(x0 + 2);
            r.top = static_cast<int16_t>(Trunc(static_cast<double>(iLineY) - f.iTextHeight));
            r.right = static_cast<int16_t>(x0 + iWidth - 1);
            int iBottom = Trunc(static_cast<double>(iHeight) - f.tm.tmAscent + static_cast<double>(iLineY));
            if (static_cast<double>(iBottom) < static_cast<double>(iLineY)) iBottom = Trunc(iLineY);
            r.bottom = static_cast<int16_t>(iBottom);

            DrawSlotTexts(f, TafelIndividual[iTafelNumber], x0, iLineY, iHeight, &r);
        }
        iLines *= 2;
    }
}

}  // namespace

LRESULT PaintChart(HWND hwnd) {
    PAINTSTRUCT ps;
    ChartFrame f{};
    f.hdc = BeginPaint(hwnd, &ps);
    SetCursor(hcurWait);
    const HPEN hPen = CreatePen(PS_SOLID, 1, 0x00000000);
    SetTextColor(f.hdc, kNameColor);
    SetTextAlign(f.hdc, TA_BASELINE);
    SetBkMode(f.hdc, TRANSPARENT);
    GetTextMetrics(f.hdc, &f.tm);
    f.iTextHeight = f.tm.tmHeight + f.tm.tmExternalLeading;
    RECT client;
    GetClientRect(hwnd, &client);
    const int iX = client.right;
    const float iY = client.bottom;
    f.iStatusLineY = static_cast<float>(static_cast<double>(iY) - (f.iTextHeight + 2));
    f.iBorderTop = 1;
    f.iBorderBottom = 1;
    f.iBorderSides = 5;

    if (iGenerationsAuto == 1)
        iGenerations = static_cast<int16_t>(
            AutoGenerations(f.hdc, iX, iY, f.iTextHeight, f.iBorderSides, f.iBorderTop, f.iBorderBottom));
    iGenerations = ClampGenerations(iGenerations);
    iMaxShownTafel = static_cast<int16_t>(Trunc(std::pow(2.0, iGenerations)) - 1);

    // The table holds the generations of earlier paints; only a larger chart needs more of it.
    if (iMaxShownTafel > iTafelFilledTo) {
        SetCursor(hcurWait);
        UPDATETAFEL(TafelIndividual[1].RIN);
        SetCursor(hcurArrow);
    }

    iWidth = static_cast<int16_t>((iX - 2 * f.iBorderSides) / iGenerations);
    for (int j = 1; j <= iMaxShownTafel; ++j)
        UPDATEDISPLAYVARS(f.hdc, static_cast<int16_t>(iWidth - 3), 1, static_cast<int16_t>(j));

    HGDIOBJ hOldPen = 0;
    DrawSlots(f, hPen, &hOldPen);
    // A smaller chart hands the focus down to the shown descendant of the focused slot.
    while (iFocusTafel > iMaxShownTafel) iFocusTafel = static_cast<int16_t>(iFocusTafel / 2);
    if (iFocusTafel < 1) iFocusTafel = 1;
    if (bFocusShown) DrawFocusRect(f.hdc, &rectHitArea[iFocusTafel]);

    RECT r;
    GetClientRect(hwnd, &r);
    r.top = static_cast<int16_t>(Trunc(static_cast<double>(f.iStatusLineY) + 1));
    DrawStatusLine(f.hdc, static_cast<int16_t>(Trunc(f.iStatusLineY)), &r, szBanner);

    TellChartParts(hwnd, &r, szBanner);

    ValidateRect(hwnd, nullptr);
    SetCursor(hcurArrow);
    SelectObject(f.hdc, hOldPen);
    DeleteObject(hPen);
    EndPaint(hwnd, &ps);
    return 0;
}
