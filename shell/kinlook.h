// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry and the main window's procedure.
#pragma once

#include "platform/win_types.h"

// Registers the window class (first instance only) and creates the main window; 0 on failure.
HWND CreateMainWindow(HINSTANCE hInst, HINSTANCE hPreInst);
// lpszCmdLine: a database directory to open once the window is shown; empty for none.
int WINMAIN(HINSTANCE hInst, HINSTANCE hPreInst, const char* lpszCmdLine, int16_t nCmdShow);
LRESULT WINDOWPROC(HWND hwnd, UINT messg, WPARAM wParam, LPARAM lParam);
