// SPDX-License-Identifier: GPL-3.0-or-later
// Handles of windows and menus: one space for both, so that a handle of one kind never names the other.
#pragma once

#include "platform/win_types.h"

namespace platform {

// A handle not in use, 0 when all are taken. Freed handles come back only after all others were
// handed out, so a stale handle does not soon name a new object.
HANDLE AllocateUserHandle();
void ReleaseUserHandle(HANDLE handle);

}  // namespace platform
