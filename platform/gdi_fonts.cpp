/*
 * Turns the font selected in a DC into a request in device units, converting its height along the
 * y axis and its width along the x axis.
 */
#include "platform/gdi_fonts.h"

#include "platform/gdi_mapping.h"
#include "platform/gdi_object_table.h"

namespace platform::gdi {

FontRequest RealizedFont(DeviceContext& dc) {
    const LogicalFont* font = Find<LogicalFont>(dc.font);
    // A handle that finds no font gets the default request too.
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
