// SPDX-License-Identifier: GPL-3.0-or-later
// The queue of posted messages and the pending quit; GetMessage and PeekMessage read it.
#pragma once

#include <cstddef>

#include "platform/win_types.h"

namespace platform {

void PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Drops what is queued for a window that is going away.
void PurgeMessagesFor(HWND hwnd);
// Drops every posted message and a pending quit.
void ClearMessageQueue();
size_t QueuedMessageCount();

}  // namespace platform
