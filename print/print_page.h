// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page: a four-generation pedigree chart of slots 1 to 15, laid out in 0.1 mm units.
#pragma once

#include "platform/win_types.h"

// Draws the page on a fresh printer DC. The layout is fixed; only a printable area (cxPage x cyPage
// device pixels) too small for it scales it down, whole.
void PageGDICalls(HDC hdcPrn, int16_t cxPage, int16_t cyPage);
