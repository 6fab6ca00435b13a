// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/print/pdf_document.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

namespace platform::qt {
namespace {
// Keeps pages as recorded operations and turns them into PDF bytes in one go. SetUp gives the
// measuring writer and the real one the same resolution and layout, so text measured while drawing
// fits where write() paints it.
constexpr int kResolution = 254;  // one device unit is 0.1 mm

QPdfWriter& SetUp(QPdfWriter& writer, const Paper& paper) {
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(paper.sizeMm, QPageSize::Millimeter), QPageLayout::Portrait,
                                     paper.marginsMm, QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Kinlook"));
    return writer;
}
}  // namespace

Paper A4Paper() { return Paper{QSizeF(210, 297), QMarginsF(0, 0, 0, 0), std::string()}; }

// SetUp runs while page_ is being initialized, because the page reads its size from the writer at
// once; this relies on page_ being declared after paper_ and measure_.
QtPdfDocument::QtPdfDocument(const Paper& paper) : paper_(paper), measure_(&unused_), page_(SetUp(measure_, paper_)) {}

QByteArray QtPdfDocument::write() {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    bool written = false;
    {
        // The inner block destroys the writer before its buffer is closed.
        QPdfWriter writer(&buffer);
        SetUp(writer, paper_);
        writer.setTitle(title_);
        QPainter painter;
        if (painter.begin(&writer)) {
            page_.paintPages(painter, [&writer] { return writer.newPage(); });
            written = painter.end();
        }
    }
    buffer.close();
    return written ? pdf : QByteArray();
}

}  // namespace platform::qt
