// SPDX-License-Identifier: GPL-3.0-or-later
// What the window system needs of a brush: the colour a class background erases with.
#pragma once

#include <optional>

#include "platform/win_types.h"

namespace platform {

// The brush's colour, nothing for 0 or a handle that is not a live brush.
std::optional<COLORREF> BrushColor(HBRUSH brush);

}  // namespace platform
