// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's main window on the Qt back end for the benchmarks: under the X display in
// DISPLAY when there is one (bench/x_benchmarks.sh starts one large enough for 3840 x 2160), else
// offscreen. The chart's window has six fixed generations and the 65,535-person database open
// with RIN 1 as the root.
#pragma once

#include "platform/win_types.h"

// The viewer's main window as the program makes it, shown; no database open. Made once per process.
HWND BenchMainWindow();

// The window with its client area exactly width x height, painted and shown; made once per process
// and resized for each size asked. 0 when the window cannot be made or cannot take that size.
HWND ChartBenchWindow(int width, int height);

// Lets the window show what the program painted last and, under X, waits until the display has it.
void ShowOnDisplay();

// Has the window destroyed at exit, before the toolkit's statics made so far go; a benchmark calls it
// when it ends.
void DestroyBenchWindowAtExit();

// "X" or "offscreen": where the window is shown.
const char* BenchDisplayName();
