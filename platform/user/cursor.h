// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor in force, and the back end's hook that shows it at once.
#pragma once

#include <functional>

#include "platform/win_types.h"

namespace platform {

enum class CursorShape { Arrow, Wait };

// The back end shows each new cursor at once, even while the program is busy.
void SetCursorListener(std::function<void(CursorShape)> listener);

}  // namespace platform
