// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/status_line.h"

#include <cstring>

#include "platform/gdi/gdi.h"

void DrawStatusLine(HDC hdc, int16_t iSeparatorY, const RECT* r, const char* text) {
    SetTextAlign(hdc, TA_BOTTOM);
    SetBkColor(hdc, 0x00FFFFFF);
    SetTextColor(hdc, 0x00000000);
    ExtTextOut(hdc, 3, static_cast<int16_t>(r->bottom - 1), ETO_OPAQUE | ETO_CLIPPED, r, text,
               static_cast<UINT>(strlen(text)), nullptr);
    // The separator last: at a fractional scale a line's band of whole device pixels reaches into the
    // box's first device row, which the box's white would otherwise take back, leaving the separator
    // thinner than the chart's lines.
    MoveTo(hdc, 0, iSeparatorY);
    LineTo(hdc, r->right, iSeparatorY);
}
