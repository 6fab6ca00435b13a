// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_drawing_backend.h"

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_image_surface.h"
#include "platform/qt/qt_pdf_printer.h"
#include "platform/qt/qt_service_printer.h"

namespace {
// Routes each drawing request to the Qt class that serves it. The driver name decides between the
// two kinds of printer: an exact "PDF" opens the page writer with the port, and any other driver
// opens the print service with the device name.
constexpr std::string_view kPdfDriver = "PDF";

class QtDrawingBackend final : public platform::DrawingBackend {
public:
    std::unique_ptr<platform::Surface> createImageSurface(int width, int height, double devicePixelRatio) override {
        return std::make_unique<platform::qt::QtImageSurface>(width, height, devicePixelRatio);
    }

    std::unique_ptr<platform::PrintDevice> openPrinter(std::string_view driver, std::string_view device,
                                                       std::string_view port) override {
        if (driver == kPdfDriver) {
            return platform::qt::OpenQtPdfPrinter(port);
        }
        return platform::qt::OpenQtServicePrinter(device);
    }

    // "<name>,CUPS,<name>": device, driver and port, none of them empty.
    std::optional<std::string> defaultPrinter() override {
        const std::optional<std::string> name = platform::qt::DefaultServicePrinter();
        // A comma would split the name where the profile value is cut into its parts.
        if (!name || name->find(',') != std::string::npos) {
            return std::nullopt;
        }
        // A printer named Office gives "Office,CUPS,Office". Passed back to openPrinter, its
        // driver is not "PDF", so the device name goes to the service.
        return *name + ",CUPS," + *name;
    }
};
}  // namespace

std::shared_ptr<platform::DrawingBackend> MakeQtDrawingBackend() {
    // Comes first because Qt's fonts and font metrics need an application object.
    EnsureQtApplication();
    return std::make_shared<QtDrawingBackend>();
}
