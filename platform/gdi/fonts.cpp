// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring text and reading font metrics, in the DC's logical units.
#include "platform/gdi/fonts.h"

#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/object_table.h"

using namespace platform::gdi;

// Answers text size and font metric queries by asking the DC's target surface in device units and
// converting the results to logical units. RealizedFont works the other way first, turning the
// selected font's logical sizes into the device request that the surface measures. Both directions
// use the mapping mode in force during the call, so nothing is cached between calls.
DWORD GetTextExtent(HDC hdc, const char* text, int16_t count) {
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc) return 0;
    platform::Surface& surface = dc->target();
    const platform::FontRequest font = RealizedFont(*dc);
    // Null text or a count of zero or less measures as width 0, while the height still comes from
    // the font.
    const int width = count > 0 && text ? surface.textWidth(font, std::string_view(text, count)) : 0;
    const int height = surface.fontMetrics(font).height;
    // The width wraps to 16 bits, as the callers read the low word only.
    const auto logicalWidth = static_cast<uint16_t>(LengthToLogicalX(*dc, width));
    const auto logicalHeight = static_cast<uint16_t>(LengthToLogicalY(*dc, height));
    // Width in the low word, height in the high word: 300 by 16 gives 0x0010012C.
    return static_cast<DWORD>(logicalWidth) | (static_cast<DWORD>(logicalHeight) << 16);
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc || !tm) return FALSE;
    platform::Surface& surface = dc->target();
    const platform::FontRequest font = RealizedFont(*dc);
    const platform::FontMetrics metrics = surface.fontMetrics(font);
    // Vertical metrics scale by the vertical dpi and widths by the horizontal one, which matters
    // on devices where the two differ.
    auto y = [&dc](int length) { return static_cast<int16_t>(LengthToLogicalY(*dc, length)); };
    auto x = [&dc](int length) { return static_cast<int16_t>(LengthToLogicalX(*dc, length)); };
    *tm = TEXTMETRIC{};
    tm->tmHeight = y(metrics.height);
    tm->tmAscent = y(metrics.ascent);
    tm->tmDescent = y(metrics.descent);
    tm->tmInternalLeading = y(metrics.internalLeading);
    tm->tmExternalLeading = y(metrics.externalLeading);
    tm->tmAveCharWidth = x(metrics.aveCharWidth);
    tm->tmMaxCharWidth = x(metrics.maxCharWidth);
    tm->tmWeight = static_cast<int16_t>(font.weight);
    tm->tmItalic = font.italic;
    tm->tmUnderlined = font.underline;
    tm->tmStruckOut = font.strikeOut;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x80;
    tm->tmBreakChar = 0x20;
    tm->tmPitchAndFamily = font.pitchAndFamily;
    tm->tmCharSet = ANSI_CHARSET;
    tm->tmDigitizedAspectX = static_cast<int16_t>(surface.dpiX());
    tm->tmDigitizedAspectY = static_cast<int16_t>(surface.dpiY());
    return TRUE;
}

namespace platform::gdi {

// A missing font and the system font both yield the default request, whose systemFont flag is set.
// Otherwise sizes keep their sign: height -35 in MM_LOMETRIC at 96 dpi becomes -3360 / 254,
// rounded to -13.
FontRequest RealizedFont(DeviceContext& dc) {
    const LogicalFont* font = Find<LogicalFont>(dc.font);
    if (!font || font->systemFont) return FontRequest{};
    return FontRequest{
        .systemFont = false,
        .height = LengthToDeviceY(dc, font->height),
        .width = LengthToDeviceX(dc, font->width),
        .weight = font->weight,
        .italic = font->italic,
        .underline = font->underline,
        .strikeOut = font->strikeOut,
        .pitchAndFamily = font->pitchAndFamily,
        .face = font->face,
    };
}

}  // namespace platform::gdi
