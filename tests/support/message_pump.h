// SPDX-License-Identifier: GPL-3.0-or-later
// The message loops of the tests: what the window system has queued, dispatched as a program's loop
// would at that point of the test.
#pragma once

#include "platform/win_types.h"

namespace platform::headless {
class HeadlessWindows;
}

// Dispatches what is queued until the queue is empty.
void DispatchQueuedMessages();

// Runs the scripted input and dispatches (translated) what it posts until nothing is left.
void PumpScriptedInput(platform::headless::HeadlessWindows& windows);

// Dispatches what is queued through the dialog's keyboard handling, as a modeless dialog's owner loop
// does. Bounded: a window that never validates would otherwise hand out WM_PAINT for ever.
void PumpDialogInput(HWND dialog);
