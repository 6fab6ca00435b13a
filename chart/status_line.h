// SPDX-License-Identifier: GPL-3.0-or-later
// The status line at the bottom of the client area: a separator and a white box with one line of text.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Draws the box `r` filled white with `text` in black, its bottom at r->bottom - 1, then the separator
// at iSeparatorY with the selected pen across the window.
void DrawStatusLine(HDC hdc, int16_t iSeparatorY, const RECT* r, const char* text);
