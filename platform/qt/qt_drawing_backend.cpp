#include "platform/qt/qt_drawing_backend.h"

#include <QPrinterInfo>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_image_surface.h"
#include "platform/qt/qt_pdf_printer.h"
#include "platform/qt/qt_service_printer.h"

namespace {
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
        const QString name = QPrinterInfo::defaultPrinter().printerName();
        // A comma would split the name where the profile value is cut into its parts.
        if (name.isEmpty() || name.contains(QLatin1Char(','))) {
            return std::nullopt;
        }
        const std::string device = name.toStdString();
        return device + ",CUPS," + device;
    }
};
}  // namespace

std::shared_ptr<platform::DrawingBackend> MakeQtDrawingBackend() {
    EnsureQtApplication();
    return std::make_shared<QtDrawingBackend>();
}
