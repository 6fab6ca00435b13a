// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/gdi/drawing_backend.h"
#include "platform/qt/app/environment.h"
#include "platform/qt/drawing/drawing_backend.h"
#include "platform/qt/drawing/window_surface.h"
#include "platform/qt/images/png.h"
#include "platform/qt/images/svg.h"
#include "platform/user/window_system.h"
#include "tools/kinlook_export/toolkit.h"

namespace {

// The client surfaces made for the windows, the last of each window.
std::map<HWND, std::weak_ptr<platform::qt::QtWindowSurface>>& ClientSurfaces() {
    // Weak pointers leave the surfaces' lifetime to their owners; an entry whose surface is gone
    // stays in the map and locks to null.
    static std::map<HWND, std::weak_ptr<platform::qt::QtWindowSurface>> surfaces;
    return surfaces;
}

// The window's surface now, if the toolkit made it.
std::shared_ptr<const platform::qt::QtWindowSurface> CurrentClientSurface(HWND hwnd) {
    const auto found = ClientSurfaces().find(hwnd);
    if (found == ClientSurfaces().end()) return nullptr;
    std::shared_ptr<const platform::qt::QtWindowSurface> surface = found->second.lock();
    // The window may have been given another surface since, so the remembered one counts only
    // while it is the very object the window system reports.
    return surface != nullptr && surface.get() == platform::WindowSurface(hwnd) ? surface : nullptr;
}

bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as missing, which is why the setenv in
        // InstallToolkitDrawing overwrites. A platform chosen through QT_QPA_PLATFORM is kept.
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
    // Follows the platform choice, because Qt reads QT_QPA_PLATFORM when it starts.
    platform::SetDrawingBackend(MakeQtDrawingBackend());
    return true;
}

void EndToolkit() { platform::qt::RemovePrivateRuntimeDirectory(); }

std::shared_ptr<platform::Surface> MakeToolkitClientSurface(HWND hwnd, int width, int height, double devicePixelRatio) {
    auto surface = std::make_shared<platform::qt::QtWindowSurface>(width, height, devicePixelRatio);
    // Replaces the window's earlier entry. The image functions return nothing for this surface
    // until the window system reports it as the window's own.
    ClientSurfaces()[hwnd] = surface;
    return surface;
}

std::vector<uint8_t> WindowImagePng(HWND hwnd) {
    // Holding the shared pointer keeps the surface alive while it is encoded.
    const std::shared_ptr<const platform::qt::QtWindowSurface> surface = CurrentClientSurface(hwnd);
    return surface == nullptr ? std::vector<uint8_t>{} : platform::qt::EncodeSurfacePng(*surface);
}

std::vector<uint8_t> WindowImageSvg(HWND hwnd) {
    // A replaced or destroyed surface gives null here, so the result is empty rather than an
    // outdated drawing.
    const std::shared_ptr<const platform::qt::QtWindowSurface> surface = CurrentClientSurface(hwnd);
    return surface == nullptr ? std::vector<uint8_t>{} : platform::qt::EncodeSurfaceSvg(*surface);
}
