#include "platform/qt/qt_service_printer.h"

#include <QPageLayout>
#include <QPageSize>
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
        // The printer's default paper: QPrinter otherwise keeps the paper it was made with.
        const QPageSize paper = QPrinterInfo::printerInfo(name).defaultPageSize();
        if (paper.isValid()) {
            printer_.setPageSize(paper);
        }
        // The page is the printable area the print service reports (its ImageableArea), with the
        // origin at its top-left corner, not Qt's default 10-point margins inside it.
        const QPageLayout layout = printer_.pageLayout();
        printer_.setPageMargins(layout.minimumMargins(), layout.units());
        printer_.setFullPage(false);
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
