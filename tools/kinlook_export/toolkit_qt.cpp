// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include "platform/gdi/drawing_backend.h"
#include "platform/qt/app/environment.h"
#include "platform/qt/drawing/drawing_backend.h"
#include "platform/qt/images/png.h"
#include "platform/qt/images/svg.h"
#include "platform/user/window_system.h"
#include "tools/kinlook_export/toolkit.h"

namespace {
bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace

bool ToolkitBuilt() { return true; }

void PrepareToolkit() { platform::qt::PrepareQtEnvironment(); }

bool InstallToolkitDrawing() {
    // The tool needs no screen; without one Qt would refuse to start.
    if (!HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::SetDrawingBackend(MakeQtDrawingBackend());
    return true;
}

void EndToolkit() { platform::qt::RemovePrivateRuntimeDirectory(); }

std::vector<uint8_t> WindowImagePng(HWND hwnd) {
    const platform::Surface* surface = platform::WindowSurface(hwnd);
    return surface == nullptr ? std::vector<uint8_t>{} : platform::qt::EncodeSurfacePng(*surface);
}

std::vector<uint8_t> WindowImageSvg(HWND hwnd) {
    const platform::Surface* surface = platform::WindowSurface(hwnd);
    return surface == nullptr ? std::vector<uint8_t>{} : platform::qt::EncodeSurfaceSvg(*surface);
}
