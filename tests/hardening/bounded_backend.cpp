// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/bounded_backend.h"

#include "platform/headless/surface.h"

namespace hardening {

// Hands out plain headless surfaces without using the pixel ratio, and gives each opened printer a
// fresh job record that replaces the one kept before.
std::unique_ptr<platform::Surface> BoundedDrawingBackend::createImageSurface(int width, int height, double) {
    return std::make_unique<platform::headless::HeadlessSurface>(platform::headless::SurfaceGeometry{width, height});
}

std::unique_ptr<platform::PrintDevice> BoundedDrawingBackend::openPrinter(std::string_view, std::string_view,
                                                                          std::string_view) {
    ++printersOpened;
    // Made before the printer, which is handed this same record.
    lastJob = std::make_shared<platform::headless::PrintJobRecord>();
    return std::make_unique<platform::headless::FakePrinter>(printerSettings, lastJob);
}

}  // namespace hardening
