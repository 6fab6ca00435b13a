/*
 * Prints to a PDF file at the path given as the port. The document grows in a temporary file in
 * the target's folder and takes the target's name only once it is completely written, so a failed
 * or dropped job leaves an existing target as it was. Finishing, discarding and destruction share
 * one flag that tells whether the temporary file is still there to remove.
 */
#include "platform/qt/qt_pdf_printer.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

#include "platform/qt/qt_page_writer.h"
#include "platform/qt/qt_print_job.h"
#include "platform/qt/qt_print_target.h"

namespace platform::qt {
namespace {
constexpr int kNameAttempts = 16;

// A new file of its own beside the target, created with the rights a new file gets.
std::unique_ptr<QFile> CreateTemporaryBeside(const QFileInfo& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // A target of report.pdf gives a name like .report.pdf.0012ab34.part; the random part is
        // padded to eight hex digits.
        const QString name = QStringLiteral("%1/.%2.%3.part")
                                 .arg(target.absolutePath(), target.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        auto file = std::make_unique<QFile>(name);
        // NewOnly makes the open fail if the name exists, so no other file is overwritten; a clash
        // draws another name.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return file;
        }
        if (!QFileInfo::exists(name)) {
            return nullptr;  // not a name clash: the folder refuses new files
        }
    }
    return nullptr;
}

class QtPdfPrinter final : public QtPrintTarget {
public:
    QtPdfPrinter(QString target, std::unique_ptr<QFile> file)
        : target_(std::move(target)), file_(std::move(file)), writer_(file_.get()) {
        SetUpPageWriter(writer_, A4Paper());
    }
    ~QtPdfPrinter() override { removeTemporary(); }

    QPaintDevice& device() override { return writer_; }
    void setDocumentName(const QString& name) override { writer_.setTitle(name); }
    bool startNextPage() override { return writer_.newPage(); }

    bool finish(QPainter& painter) override {
        // The order matters: ending the painter completes the document, and only then can flush
        // push the last bytes out and error() tell about all of them.
        const bool written = painter.end() && file_->flush() && file_->error() == QFileDevice::NoError;
        file_->close();
        // Both names lie in one folder, so the rename moves no data; on POSIX systems it replaces
        // an existing target in one step.
        if (!written ||
            std::rename(QFile::encodeName(file_->fileName()).constData(), QFile::encodeName(target_).constData()) != 0) {
            removeTemporary();
            return false;
        }
        // The old name is no longer this object's, so the destructor must not remove whatever may
        // bear it later.
        temporaryExists_ = false;
        return true;
    }

    void discard() override { removeTemporary(); }

private:
    void removeTemporary() {
        if (temporaryExists_) {
            file_->close();
            file_->remove();
            temporaryExists_ = false;
        }
    }

    QString target_;
    std::unique_ptr<QFile> file_;  // outlives the writer, which keeps a pointer to it
    QPdfWriter writer_;
    bool temporaryExists_ = true;
};
}  // namespace

std::unique_ptr<PrintDevice> OpenQtPdfPrinter(std::string_view port) {
    const QFileInfo target(QFile::decodeName(QByteArray(port.data(), static_cast<qsizetype>(port.size()))));
    // An empty port, a path ending in a slash and an existing folder name no file; they are
    // refused before anything is created.
    if (port.empty() || target.fileName().isEmpty() || target.isDir()) {
        return nullptr;
    }
    std::unique_ptr<QFile> file = CreateTemporaryBeside(target);
    if (!file) {
        return nullptr;
    }
    return std::make_unique<QtPrintJob>(std::make_unique<QtPdfPrinter>(target.absoluteFilePath(), std::move(file)));
}

}  // namespace platform::qt
