// The one PDF page writer of the "PDF" printer and of the print service's jobs: pages of a paper
// at 254 dpi, so that a device unit is 0.1 mm, drawn inside the paper's printable area. The same
// paper gives the same texts at the same places, whichever of the two writes it.
#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

class QPdfWriter;

namespace platform::qt {

class QtPrintPage;

struct Paper {
    QSizeF sizeMm;       // the whole sheet, portrait
    QMarginsF marginsMm; // what the printer cannot reach: the page is the rest
};

// A4 printable to its edges.
Paper A4Paper();

void SetUpPageWriter(QPdfWriter& writer, const Paper& paper);

// The pages handed over on page, written as one PDF document; empty when nothing could be written.
QByteArray WritePdf(QtPrintPage& page, const Paper& paper, const QString& title);

}  // namespace platform::qt
