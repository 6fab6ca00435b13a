// SPDX-License-Identifier: GPL-3.0-or-later
// Logical units to device units and back, by the DC's mapping mode.
// MM_TEXT: one unit is one pixel, y down from the viewport origin.
// MM_LOMETRIC: one unit is 0.1 mm, y up from the viewport origin; results are rounded to the
// nearest pixel, halves away from zero, so a shape and its mirror image map alike.
// MM_ISOTROPIC: units of the window extent map onto the viewport extent, with the same physical
// size on both axes (the viewport extent is shrunk on one axis to keep them so); y as its signs say.
#pragma once

#include "platform/gdi/objects.h"

namespace platform::gdi {

DevicePoint ToDevice(DeviceContext& dc, int x, int y);
// The corners mapped and put in order, so a rectangle with y up still has top <= bottom.
DeviceRect ToDevice(DeviceContext& dc, const RECT& rect);

// Lengths (pen widths, font sizes, text extents) keep their sign.
int LengthToDeviceX(DeviceContext& dc, int length);
int LengthToDeviceY(DeviceContext& dc, int length);
int LengthToLogicalX(DeviceContext& dc, int length);
int LengthToLogicalY(DeviceContext& dc, int length);

// n * numerator / denominator rounded to the nearest, halves away from zero; n when denominator <= 0.
int ScaleRounded(int n, int numerator, int denominator);

// The extents as MM_ISOTROPIC keeps them: the viewport's shrunk so that a unit is as long on both axes.
void KeepIsotropic(DeviceContext& dc);

}  // namespace platform::gdi
