// Where a print job's pages go: a PDF file or a printer of the print service.
#pragma once

#include <QString>

class QPaintDevice;
class QPainter;

namespace platform::qt {

class QtPrintTarget {
public:
    virtual ~QtPrintTarget() = default;

    virtual QPaintDevice& device() = 0;
    virtual void setDocumentName(const QString& name) = 0;
    // Before the second and later pages, with the painter active.
    virtual bool startNextPage() = 0;
    // The painter is active with every page painted: end it and deliver the document.
    // False when delivery failed.
    virtual bool finish(QPainter& painter) = 0;
    // The job ends without a document (abandoned, or no page): drop whatever was prepared.
    virtual void discard() = 0;
};

}  // namespace platform::qt
