/*
 * Paints a print page into an in-memory PDF, with one set-up routine fixing resolution, sheet and
 * margins for each writer passed to it. The bytes count only if the painter both began and ended
 * well; otherwise the caller gets an empty array.
 */
#include "platform/qt/qt_page_writer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/qt/qt_print_page.h"

namespace platform::qt {
namespace {
// 254 dots per 25.4 mm make 10 units per mm, so the A4 width of 210 mm is 2100 units.
constexpr int kResolution = 254;  // one device unit is 0.1 mm
}  // namespace

Paper A4Paper() { return Paper{QSizeF(210, 297), QMarginsF(0, 0, 0, 0)}; }

void SetUpPageWriter(QPdfWriter& writer, const Paper& paper) {
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(paper.sizeMm, QPageSize::Millimeter), QPageLayout::Portrait,
                                     paper.marginsMm, QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Kinlook"));
}

QByteArray WritePdf(QtPrintPage& page, const Paper& paper, const QString& title) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    bool written = false;
    {
        // The inner block destroys the painter and then the writer while the buffer they write to
        // is still open.
        QPdfWriter writer(&buffer);
        SetUpPageWriter(writer, paper);
        writer.setTitle(title);
        QPainter painter;
        if (painter.begin(&writer)) {
            page.paintPages(painter, [&writer] { return writer.newPage(); });
            written = painter.end();
        }
    }
    buffer.close();
    return written ? pdf : QByteArray();
}

}  // namespace platform::qt
