// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_fits.h"

#include "platform/gdi/gdi.h"

bool TextFits(HDC hdc, int16_t iTempWidth, const std::string& text) {
    const auto count = static_cast<int16_t>(text.size());  // display texts are at most 80 characters
    const uint16_t width = LOWORD(GetTextExtent(hdc, text.c_str(), count));
    return width <= static_cast<uint16_t>(iTempWidth);
}
