// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit of a build without Qt: the listing works, the drawn outputs say why they cannot.
#include "tools/kinlook_export/toolkit.h"

bool InstallToolkitDrawing() { return false; }
bool ToolkitBuilt() { return false; }
void PrepareToolkit() {}

void EndToolkit() {}

std::shared_ptr<platform::Surface> MakeToolkitClientSurface(HWND, int, int, double) { return nullptr; }

std::vector<uint8_t> WindowImagePng(HWND) { return {}; }

std::vector<uint8_t> WindowImageSvg(HWND) { return {}; }
