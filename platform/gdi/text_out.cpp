// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing text: the reference point and alignment become the baseline-left origin here, so a
// surface only ever draws glyphs from a baseline.
#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/gdi/fonts.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/object_table.h"

using namespace platform::gdi;
using platform::DevicePoint;
using platform::DeviceRect;

namespace {

// Draws text by mapping the reference point to device units, measuring the string with the
// realised font, and shifting the point to a baseline-left origin. Backgrounds are filled before
// the glyphs so that they don't cover them. TextOut is ExtTextOut without a box, so both follow
// the same path.
constexpr UINT kHorizontalAlign = TA_CENTER;  // TA_LEFT 0, TA_RIGHT 2, TA_CENTER 6
constexpr UINT kVerticalAlign = TA_BASELINE;  // TA_TOP 0, TA_BOTTOM 8, TA_BASELINE 24

// With reference (100, 50), width 41, ascent 12 and descent 3, TA_CENTER with TA_TOP gives (80,
// 62), and TA_RIGHT with TA_BOTTOM gives (59, 47).
DevicePoint AlignedOrigin(DevicePoint reference, UINT align, int width, const platform::FontMetrics& metrics) {
    DevicePoint origin = reference;
    // The masked value is compared whole, because TA_CENTER (6) contains the TA_RIGHT bit (2) and
    // a single-bit test would confuse them.
    switch (align & kHorizontalAlign) {
    case TA_RIGHT:
        origin.x -= width;
        break;
    case TA_CENTER:
        origin.x -= width / 2;
        break;
    default:
        break;
    }
    switch (align & kVerticalAlign) {
    case TA_BASELINE:
        break;
    case TA_BOTTOM:
        origin.y -= metrics.descent;
        break;
    default:
        origin.y += metrics.ascent;
        break;  // TA_TOP
    }
    return origin;
}

DeviceRect Intersection(DeviceRect a, DeviceRect b) {
    DeviceRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    // Disjoint inputs collapse to zero size instead of a negative one: [0, 10) and [20, 30) give
    // left 20 and right 20.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

bool Empty(DeviceRect r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

BOOL ExtTextOut(HDC hdc, int16_t x, int16_t y, UINT options, const RECT* rect, const char* text, UINT count,
                const int16_t* /*widths: the program passes none; glyphs keep their own advances*/) {
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc || (count > 0 && !text)) return FALSE;
    platform::Surface& surface = dc->target();

    std::optional<DeviceRect> box;
    // The rectangle counts only when a flag asks for it; without one it is ignored, even if
    // passed.
    if (rect && (options & (ETO_OPAQUE | ETO_CLIPPED))) box = ToDevice(*dc, *rect);
    const bool opaqueBox = box && (options & ETO_OPAQUE);
    const DeviceRect* clip = box && (options & ETO_CLIPPED) ? &*box : nullptr;
    if (opaqueBox && !Empty(*box)) surface.fillRect(*box, dc->bkColor);
    // A zero count is still a success, so a call with ETO_OPAQUE and no text serves to fill a
    // rectangle.
    if (count == 0) return TRUE;

    const std::string_view chars(text, count);
    const platform::FontRequest font = RealizedFont(*dc);
    const platform::FontMetrics metrics = surface.fontMetrics(font);
    const int width = surface.textWidth(font, chars);
    const DevicePoint reference = ToDevice(*dc, x, y);
    const DevicePoint origin = AlignedOrigin(reference, dc->textAlign, width, metrics);

    // An opaque background fills the text's cell first, as far as the clip lets it.
    if (dc->bkMode == OPAQUE && !opaqueBox) {
        // The cell runs from ascent above the baseline to descent below it. It is skipped when the
        // opaque box was filled, since that box is the background then.
        DeviceRect cell{origin.x, origin.y - metrics.ascent, origin.x + width, origin.y + metrics.descent};
        if (clip) cell = Intersection(cell, *clip);
        if (!Empty(cell)) surface.fillRect(cell, dc->bkColor);
    }

    // The text, font and clip are borrowed: they point at the caller's buffer and at locals here,
    // so they hold only for the duration of this call.
    surface.drawText(platform::TextRun{
        .origin = origin,
        .reference = reference,
        .align = dc->textAlign,
        .text = chars,
        .font = &font,
        .colorref = dc->textColor,
        .clip = clip,
    });
    return TRUE;
}

BOOL TextOut(HDC hdc, int16_t x, int16_t y, const char* text, int16_t count) {
    // Checked before the cast, which would turn -1 into a huge unsigned length.
    if (count < 0) return FALSE;
    return ExtTextOut(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}
