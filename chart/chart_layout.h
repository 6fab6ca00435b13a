// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the last paint of the main window, read by the click handling.
#pragma once

#include <cstdint>

#include "data/pedigree_table.h"
#include "platform/win_types.h"

extern int16_t iWidth;                 // width of one generation's column
extern RECT rectHitArea[TAFEL_SLOTS];  // click rectangle of each shown slot; 1 .. iMaxShownTafel valid

// The banner of the status line.
extern const char szBanner[];
