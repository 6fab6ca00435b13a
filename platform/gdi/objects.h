// SPDX-License-Identifier: GPL-3.0-or-later
// The GDI's records: what a pen, a font, a brush and a device context hold.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/print_device.h"
#include "platform/gdi/surface.h"
#include "platform/win_types.h"

namespace platform::gdi {

struct Pen {
    int16_t style = PS_SOLID;
    int16_t width = 1;  // logical units
    COLORREF color = 0;
};

// A font as the program asked for it; sizes are logical and are realised on use.
struct LogicalFont {
    bool systemFont = false;
    int16_t height = 0;
    int16_t width = 0;
    int16_t weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    BYTE pitchAndFamily = 0;
    std::string face;
};

struct Brush {
    COLORREF color = 0;
};

struct DeviceContext {
    Surface* surface = nullptr;            // a window's or an image's, owned elsewhere
    std::unique_ptr<PrintDevice> printer;  // a printer DC owns its device and draws on its page

    HPEN pen = 0;
    HFONT font = 0;
    HBRUSH brush = 0;

    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int16_t bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int16_t mapMode = MM_TEXT;
    DevicePoint viewportOrg;
    // MM_ISOTROPIC: logical units scale by viewportExt / windowExt, the same on both axes.
    SIZE windowExt{254, 254};
    SIZE viewportExt{254, -254};
    POINT position{0, 0};  // logical units
    ABORTPROC_FN abortProc = nullptr;

    Surface& target() { return printer ? printer->page() : *surface; }
};

}  // namespace platform::gdi
