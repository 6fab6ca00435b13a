// SPDX-License-Identifier: GPL-3.0-or-later
// The headless drawing back end: recording image surfaces, fake printers, a settable default printer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/drawing_backend.h"
#include "platform/headless/print_device.h"

namespace platform::headless {

class HeadlessDrawingBackend final : public DrawingBackend {
public:
    // What a test sets before the program runs.
    FakePrinterSettings printerSettings;
    bool printersAvailable = true;                   // false: openPrinter gives nothing
    std::optional<std::string> defaultPrinterValue;  // the profile's "device,driver,port"; none by default
    PrintFailure failure = PrintFailure::None;       // what printFailure reports

    std::unique_ptr<Surface> createImageSurface(int width, int height, double devicePixelRatio) override;
    std::unique_ptr<PrintDevice> openPrinter(std::string_view driver, std::string_view device,
                                             std::string_view port) override;
    std::optional<std::string> defaultPrinter() override { return defaultPrinterValue; }
    PrintFailure printFailure() override { return failure; }

    // What a test reads afterwards; the records outlive the printers.
    const std::vector<std::shared_ptr<PrintJobRecord>>& printJobs() const { return printJobs_; }
    std::shared_ptr<PrintJobRecord> lastPrintJob() const;

private:
    std::vector<std::shared_ptr<PrintJobRecord>> printJobs_;
};

std::shared_ptr<HeadlessDrawingBackend> MakeHeadlessDrawingBackend();
// Makes one and installs it with SetDrawingBackend.
std::shared_ptr<HeadlessDrawingBackend> InstallHeadlessDrawingBackend();

}  // namespace platform::headless
