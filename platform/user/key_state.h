// SPDX-License-Identifier: GPL-3.0-or-later
// The modifier keys held with a key message. Back ends mark them in the lParam of the WM_KEYDOWN or
// WM_SYSKEYDOWN they post (bits the classic layout leaves free, and Alt in its own context bit);
// GetKeyState answers from the key message the program took from the queue last, as the classic call
// answers for the message being handled rather than for the keyboard as it is now.
#pragma once

#include "platform/win_types.h"

namespace platform {

constexpr LPARAM kKeyShiftDown = 1 << 25;
constexpr LPARAM kKeyControlDown = 1 << 26;
constexpr LPARAM kKeyAltDown = 1 << 29;

// The modifiers of a key message taken from the queue; other messages leave them as they were.
void NoteKeyMessage(const MSG& msg);

}  // namespace platform
