#include "platform/qt/qt_service_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/qt_print_job.h"
#include "platform/qt/qt_print_target.h"

namespace platform::qt {
namespace {
QString PrinterName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

class QtServicePrinter final : public QtPrintTarget {
public:
    explicit QtServicePrinter(const QString& name) : printer_(QPrinter::HighResolution) {
        printer_.setPrinterName(name);
        printer_.setFullPage(false);  // the origin is the printable area's top-left corner
    }

    QPaintDevice& device() override { return printer_; }
    void setDocumentName(const QString& name) override { printer_.setDocName(name); }
    bool startNextPage() override { return printer_.newPage(); }

    // Ending the painter hands the document to the print service.
    bool finish(QPainter& painter) override { return painter.end() && printer_.printerState() != QPrinter::Error; }

    void discard() override {}  // the printer was never painted on: nothing was sent

private:
    QPrinter printer_;
};
}  // namespace

bool QtServicePrinterExists(std::string_view name) {
    return !name.empty() && !QPrinterInfo::printerInfo(PrinterName(name)).isNull();
}

std::unique_ptr<PrintDevice> OpenQtServicePrinter(std::string_view name) {
    if (!QtServicePrinterExists(name)) {
        return nullptr;
    }
    return std::make_unique<QtPrintJob>(std::make_unique<QtServicePrinter>(PrinterName(name)));
}

}  // namespace platform::qt
