// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog manager's keys and the keyboard focus. The keys are decided over a dialog's controls in template order:
// Tab and Shift+Tab move the focus between tab stops, Enter gives the default command, Escape gives IDCANCEL.
#pragma once

#include <optional>
#include <span>

#include "platform/user/key_state.h"
#include "platform/win_types.h"

namespace platform {

struct DialogControl {
    HWND hwnd = 0;
    uint16_t id = 0;
    bool tabStop = false;
    bool enabled = true;
    bool visible = true;
    bool pushButton = false;
    bool defaultPushButton = false;  // BS_DEFPUSHBUTTON
};

// Back ends mark Shift held down in the WM_KEYDOWN lParam they post (a bit the classic layout leaves free).
constexpr LPARAM kKeyShiftFlag = kKeyShiftDown;

// The first enabled, visible tab stop; 0 when there is none.
HWND FirstTabStop(std::span<const DialogControl> controls);

// The tab stop after (or before) `current`, wrapping round; from outside the controls, the first (last).
// 0 when there is no tab stop.
HWND NextTabStop(std::span<const DialogControl> controls, HWND current, bool backward);

// The id of the dialog's default command: the BS_DEFPUSHBUTTON control's, else IDOK.
uint16_t DefaultCommandId(std::span<const DialogControl> controls);

// The command Enter gives: a focused, enabled push button's own id; otherwise the default command,
// unless a control with that id exists and is disabled. Empty: Enter does nothing.
std::optional<uint16_t> EnterCommand(std::span<const DialogControl> controls, HWND focus);

}  // namespace platform

// The keyboard focus as the back ends see it.
namespace platform {

// A native widget took the focus (a click, say): the core follows without telling the back end again.
void FocusMovedByUser(HWND hwnd);

}  // namespace platform
