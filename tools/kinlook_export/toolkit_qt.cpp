// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <memory>

#include "platform/gdi/drawing_backend.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_image_surface.h"
#include "platform/qt/qt_pdf_printer.h"
#include "platform/qt/qt_png.h"
#include "platform/qt/qt_svg.h"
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

// The tool's drawing: window images and the PDF page writer. It prints to no printer, so it loads
// none of the print service's libraries.
class ToolDrawing final : public platform::DrawingBackend {
public:
    std::unique_ptr<platform::Surface> createImageSurface(int width, int height, double devicePixelRatio) override {
        return std::make_unique<platform::qt::QtImageSurface>(width, height, devicePixelRatio);
    }
    std::unique_ptr<platform::PrintDevice> openPrinter(std::string_view driver, std::string_view,
                                                       std::string_view port) override {
        return driver == "PDF" ? platform::qt::OpenQtPdfPrinter(port) : nullptr;
    }
    std::optional<std::string> defaultPrinter() override { return std::nullopt; }
};

}  // namespace

bool InstallToolkitDrawing() {
    // The tool needs no screen; without one Qt would refuse to start.
    if (!HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EnsureQtApplication();
    platform::SetDrawingBackend(std::make_shared<ToolDrawing>());
    return true;
}

std::vector<uint8_t> WindowImagePng(HWND hwnd) {
    const platform::Surface* surface = platform::WindowSurface(hwnd);
    return surface == nullptr ? std::vector<uint8_t>{} : platform::qt::EncodeSurfacePng(*surface);
}

std::vector<uint8_t> WindowImageSvg(HWND hwnd) {
    const platform::Surface* surface = platform::WindowSurface(hwnd);
    return surface == nullptr ? std::vector<uint8_t>{} : platform::qt::EncodeSurfaceSvg(*surface);
}
