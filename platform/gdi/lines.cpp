// SPDX-License-Identifier: GPL-3.0-or-later
// The current position and straight lines in the selected pen.
#include <algorithm>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/object_table.h"
#include "platform/gdi/point.h"

using namespace platform::gdi;

DWORD MoveTo(HDC hdc, int16_t x, int16_t y) {
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc) return 0;
    const POINT previous = std::exchange(dc->position, POINT{x, y});
    return PackPoint(previous.x, previous.y);
}

BOOL LineTo(HDC hdc, int16_t x, int16_t y) {
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc) return FALSE;
    const POINT from = std::exchange(dc->position, POINT{x, y});
    const Pen* pen = Find<Pen>(dc->pen);
    if (!pen) return FALSE;
    // A pen is at least one pixel wide, however thin it is in logical units.
    const int width = std::max(1, LengthToDeviceX(*dc, pen->width));
    dc->target().drawLine(ToDevice(*dc, from.x, from.y), ToDevice(*dc, x, y), width, pen->color);
    return TRUE;
}
