// SPDX-License-Identifier: GPL-3.0-or-later
// Device contexts on surfaces the platform owns: the window system's client areas and images.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/win_types.h"

namespace platform {

// A fresh DC (system font, black text, white opaque background, MM_TEXT, black pen) drawing on
// `surface`. The surface must outlive the DC; release the DC with DeleteDC.
// 0 when the DC table is full.
HDC CreateSurfaceDC(Surface& surface);

}  // namespace platform
