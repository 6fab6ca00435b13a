// SPDX-License-Identifier: GPL-3.0-or-later
// A headless drawing back end for long runs: the same surfaces and fake printers, but it keeps
// only the newest print job, so that what it records does not grow with the run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/drawing_backend.h"
#include "platform/headless/print_device.h"

namespace hardening {

class BoundedDrawingBackend final : public platform::DrawingBackend {
public:
    platform::headless::FakePrinterSettings printerSettings;
    std::optional<std::string> defaultPrinterValue = "Printer,fake,LPT1:";
    std::shared_ptr<platform::headless::PrintJobRecord> lastJob;
    int printersOpened = 0;

    std::unique_ptr<platform::Surface> createImageSurface(int width, int height, double devicePixelRatio) override;
    std::unique_ptr<platform::PrintDevice> openPrinter(std::string_view driver, std::string_view device,
                                                       std::string_view port) override;
    std::optional<std::string> defaultPrinter() override { return defaultPrinterValue; }
};

}  // namespace hardening
