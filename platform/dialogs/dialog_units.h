// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog templates are laid out in dialog units: a quarter of the dialog font's average character width
// across, an eighth of its height down. The dialog font is the system font.
#pragma once

#include "platform/gdi/surface.h"

namespace platform {

struct DialogBaseUnits {
    int x = 0;  // average width of the letters A-Z and a-z in pixels, rounded
    int y = 0;  // character height in pixels
};

// The system font's units, measured on the installed drawing back end.
DialogBaseUnits SystemDialogBaseUnits();

// A template rectangle (position and size in dialog units) in pixels: x * base.x / 4, y * base.y / 8.
DeviceRect DialogRectToPixels(DialogBaseUnits base, int x, int y, int cx, int cy);

}  // namespace platform
