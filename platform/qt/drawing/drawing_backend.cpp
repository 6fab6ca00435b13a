// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing/drawing_backend.h"

#include <chrono>

#include "platform/qt/app/application.h"
#include "platform/qt/drawing/window_surface.h"
#include "platform/qt/print/job_cancel.h"
#include "platform/qt/print/pdf_printer.h"
#include "platform/qt/print/print_failure.h"
#include "platform/qt/print/service_printer.h"

namespace {
constexpr std::string_view kPdfDriver = "PDF";

// How long the end of the process waits for the cancels of jobs still under way.
constexpr std::chrono::milliseconds kCancelWait{1000};

class QtDrawingBackend final : public platform::DrawingBackend {
public:
    // Taken away as the process ends: the windows are already gone.
    ~QtDrawingBackend() override { platform::qt::AwaitCancels(kCancelWait); }

    std::unique_ptr<platform::Surface> createImageSurface(int width, int height, double devicePixelRatio) override {
        return std::make_unique<platform::qt::QtWindowSurface>(width, height, devicePixelRatio);
    }

    // The printer the default printer's search found goes on with what is left of that search's
    // time limit: one limit for everything before the job's dialog shows.
    std::unique_ptr<platform::PrintDevice> openPrinter(std::string_view driver, std::string_view device,
                                                       std::string_view port) override {
        if (driver == kPdfDriver) {
            return platform::qt::OpenQtPdfPrinter(port);
        }
        std::unique_ptr<platform::qt::ServiceLookup> lookup = std::move(lookup_);
        if (!lookup || !lookup->current()) {
            platform::qt::ClearPrintFailure();
            lookup = std::make_unique<platform::qt::ServiceLookup>();
        }
        return lookup->open(device);
    }

    // "<name>,CUPS,<name>": device, driver and port, none of them empty.
    std::optional<std::string> defaultPrinter() override {
        platform::qt::ClearPrintFailure();
        lookup_ = std::make_unique<platform::qt::ServiceLookup>();
        const std::optional<std::string> name = lookup_->defaultPrinter();
        // A comma would split the name where the profile value is cut into its parts.
        if (!name || name->find(',') != std::string::npos) {
            if (name) platform::qt::NotePrintFailure(platform::PrintFailure::NoPrinter);
            lookup_.reset();
            return std::nullopt;
        }
        return *name + ",CUPS," + *name;
    }

    platform::PrintFailure printFailure() override { return platform::qt::LastPrintFailure(); }

private:
    std::unique_ptr<platform::qt::ServiceLookup> lookup_;  // the default printer's search, for its job
};
}  // namespace

std::shared_ptr<platform::DrawingBackend> MakeQtDrawingBackend() {
    EnsureQtApplication();
    return std::make_shared<QtDrawingBackend>();
}
