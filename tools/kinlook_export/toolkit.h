// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing toolkit behind the outputs that measure or draw: the Qt back end, off-screen when no
// display is there. A build without Qt has none, and says so.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/win_types.h"

// Installs the toolkit's drawing back end; false when this build has none.
bool InstallToolkitDrawing();
// Whether this build has the toolkit, asked without starting it.
bool ToolkitBuilt();
// Sets the environment the toolkit starts in (its private runtime directory), without starting it:
// for a process that forks children which start it, so that they share what it made.
void PrepareToolkit();
// What the toolkit made outside the process (a private runtime directory) goes: before _exit().
void EndToolkit();
// A window's client surface of the toolkit, width x height device-independent pixels at the pixel
// ratio, whose image the two below make; nullptr when this build has no toolkit.
std::shared_ptr<platform::Surface> MakeToolkitClientSurface(HWND hwnd, int width, int height, double devicePixelRatio);
// The PNG bytes of a window's client image at its full pixel size; empty when there is none.
std::vector<uint8_t> WindowImagePng(HWND hwnd);
// The SVG of a window's client image, drawn as vectors at its client size; empty when there is none.
std::vector<uint8_t> WindowImageSvg(HWND hwnd);

inline constexpr char kNoToolkitError[] =
    "this kinlook-export was built without the Qt back end: --png, --svg, --pdf and --width need it";
