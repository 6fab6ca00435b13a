// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a window away.
#pragma once

#include "platform/win_types.h"

namespace platform {

// Frees the window's DCs, menus, frame, queued messages and handle, without telling its procedure.
void DiscardWindow(HWND hwnd);

}  // namespace platform
