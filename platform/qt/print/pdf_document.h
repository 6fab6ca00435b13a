// SPDX-License-Identifier: GPL-3.0-or-later
// The one PDF page writer of the "PDF" printer and of the print service's jobs: pages of a paper
// at 254 dpi, so that a device unit is 0.1 mm, drawn inside the paper's printable area. The same
// paper gives the same texts at the same places, whichever of the two writes it.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>
#include <functional>
#include <string>

#include "platform/qt/print/page.h"

namespace platform::qt {

struct Paper {
    QSizeF sizeMm;        // the whole sheet, portrait
    QMarginsF marginsMm;  // what the printer cannot reach: the page is the rest
    std::string media;    // the print service's name of the paper; empty when it gave none
};

// A4 printable to its edges.
Paper A4Paper();

// The pages of one document: drawn on a page measured on a writer like the one that writes them,
// and kept until the whole document is written at once.
class QtPdfDocument {
public:
    explicit QtPdfDocument(const Paper& paper);

    QtPdfDocument(const QtPdfDocument&) = delete;
    QtPdfDocument& operator=(const QtPdfDocument&) = delete;

    QtPrintPage& page() { return page_; }
    void setTitle(const QString& title) { title_ = title; }
    const QString& title() const { return title_; }

    // Adds the page drawn so far, asking keepGoing as it goes (QtPrintPage::handOver).
    bool handOver(const std::function<bool()>& keepGoing) { return page_.handOver(keepGoing); }
    size_t pages() const { return page_.pagesHandedOver(); }
    // The pages handed over, as one PDF; empty when it could not be written.
    QByteArray write();
    void clear() { page_.clear(); }

private:
    Paper paper_;
    QBuffer unused_;  // the measuring writer's output: nothing is ever painted on it
    QPdfWriter measure_;
    QtPrintPage page_;
    QString title_;
};

}  // namespace platform::qt
