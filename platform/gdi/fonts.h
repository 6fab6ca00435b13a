// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts are realised when they are used: the logical sizes become device units by the
// mapping mode in force at that moment, so the same font measures differently after SetMapMode.
#pragma once

#include "platform/gdi/objects.h"

namespace platform::gdi {

// The DC's selected font as the surface is asked for it.
FontRequest RealizedFont(DeviceContext& dc);

}  // namespace platform::gdi
