// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the chart: every shown person as an object of its own, named with
// the name and RIN, described with the birth, death and (for fathers) marriage lines, over its name
// band; the focused person; and the status line with the text it shows.
#pragma once

#include "platform/win_types.h"

// After each paint, from the table, the hit areas and the focused slot; statusBox: the status line's box.
void TellChartParts(HWND hwnd, const RECT* statusBox, const char* statusText);
// The status line shows another text.
void TellStatusText(HWND hwnd, const char* statusText);
