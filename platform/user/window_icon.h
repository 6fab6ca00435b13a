// SPDX-License-Identifier: GPL-3.0-or-later
// Icons: the program's own, by name from its resources, and the stock application icon.
#pragma once

#include <cstdint>
#include <span>

#include "platform/win_types.h"

namespace platform {

// The SVG image of an icon; empty for the stock icon (the toolkit's own) and for no icon.
std::span<const uint8_t> IconSvg(HICON icon);
// Forgets the program icons loaded so far (their resources may be going away).
void ForgetLoadedIcons();

}  // namespace platform
