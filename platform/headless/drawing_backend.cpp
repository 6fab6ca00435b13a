// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/drawing_backend.h"

namespace platform::headless {
namespace {
// Creates recording surfaces and fake printers, and keeps a shared record of each opened print job
// so that a test can read it after the printer is gone.
constexpr int kScreenDpi = 96;
}

std::unique_ptr<Surface> HeadlessDrawingBackend::createImageSurface(int width, int height, double devicePixelRatio) {
    static_cast<void>(devicePixelRatio);  // a headless surface has device pixels only
    return std::make_unique<HeadlessSurface>(SurfaceGeometry{width, height, kScreenDpi, kScreenDpi});
}

std::unique_ptr<PrintDevice> HeadlessDrawingBackend::openPrinter(std::string_view driver, std::string_view device,
                                                                 std::string_view port) {
    // A refused opening adds no record, so lastPrintJob still returns the job before it.
    if (!printersAvailable) return nullptr;
    auto record = std::make_shared<PrintJobRecord>();
    record->driver = std::string(driver);
    record->device = std::string(device);
    record->port = std::string(port);
    // Stored before the move below empties the local pointer; the list and the printer then share
    // one record.
    printJobs_.push_back(record);
    // The printer takes its own copy of the settings, so later changes to printerSettings reach
    // only printers opened afterwards.
    return std::make_unique<FakePrinter>(printerSettings, std::move(record));
}

std::shared_ptr<PrintJobRecord> HeadlessDrawingBackend::lastPrintJob() const {
    return printJobs_.empty() ? nullptr : printJobs_.back();
}

std::shared_ptr<HeadlessDrawingBackend> MakeHeadlessDrawingBackend() {
    return std::make_shared<HeadlessDrawingBackend>();
}

std::shared_ptr<HeadlessDrawingBackend> InstallHeadlessDrawingBackend() {
    auto backend = MakeHeadlessDrawingBackend();
    SetDrawingBackend(backend);
    return backend;
}

}  // namespace platform::headless
