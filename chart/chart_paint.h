// SPDX-License-Identifier: GPL-3.0-or-later
// The paint of the main window: the pedigree chart and the status line with the banner.
#pragma once

#include "platform/win_types.h"

LRESULT PaintChart(HWND hwnd);
