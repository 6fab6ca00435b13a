// SPDX-License-Identifier: GPL-3.0-or-later
// The window procedures of the dialog classes: the controls and the dialog frame "bordlg".
#pragma once

#include "platform/win_types.h"

namespace platform {

LRESULT EditControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ShadeControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DialogFrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The class names the templates use for these: "edit", "static", "listbox", "button" and "BorBtn",
// "BorShade", and "bordlg" for the dialog itself.
void EnsureDialogClasses();

}  // namespace platform
