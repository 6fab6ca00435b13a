// SPDX-License-Identifier: GPL-3.0-or-later
// How many generations the chart shows.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Automatic mode: as many generations as fit the client area by width (columns as wide as the
// reference text) and by height (one text line per slot of the last generation), the smaller.
int AutoGenerations(HDC hdc, int iX, float iY, int iTextHeight, int iBorderSides, int iBorderTop, int iBorderBottom);

// Every count is held to 2 .. 6.
int16_t ClampGenerations(int iCount);
