// SPDX-License-Identifier: GPL-3.0-or-later
// What a back end reports of the user's work in a dialog's controls. Each report becomes a posted
// message, so the program sees it in its own loop (and a dialog's keys pass IsDialogMessage) the way
// classic input does. Nothing reaches a control that is disabled, or inside a disabled window.
#pragma once

#include <string_view>

#include "platform/win_types.h"

namespace platform {

// A native edit holds a new text the user made: the edit takes it (within its limit) and notifies
// EN_CHANGE; refused, the widget is shown the edit's own text again.
void ReportEditText(HWND edit, std::string_view text);
// One typed character (WM_CHAR); backspace '\b' deletes. For back ends without native editing.
void ReportCharacter(HWND control, char character);
// A click on a list entry selects it (LBN_SELCHANGE when it was not selected); a double click
// then gives LBN_DBLCLK.
void ReportListClick(HWND list, int index);
void ReportListDoubleClick(HWND list, int index);
// A push button pressed: its dialog gets WM_COMMAND with the button's id.
void ReportButtonClick(HWND button);
// A key pressed while hwnd (a control or a dialog frame) has the focus: WM_KEYDOWN.
void ReportKey(HWND hwnd, WPARAM virtualKey, bool shift);
// A native widget took the focus by itself (a click into it).
void ReportFocus(HWND hwnd);
// The native frame of a dialog went away under the program (another client destroyed it): the
// dialog ends as if cancelled. Its procedure gets the Cancel command; a modal dialog still running
// then ends with the Cancel result, and its loop sees the end at once. Any other window is destroyed.
void ReportDialogFrameLost(HWND dialog);

}  // namespace platform
