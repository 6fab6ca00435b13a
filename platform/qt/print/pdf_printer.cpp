// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/print/pdf_printer.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>

#include "platform/qt/print/pdf_document.h"
#include "platform/qt/text/encoding.h"
#include "platform/win_types.h"

namespace platform::qt {
namespace {
// Prints to a file in two phases: frames are collected in memory, then endDoc writes them to the
// temporary file and renames it onto the target. The order is startDoc, newFrame for each page,
// endDoc; state_ turns a call out of turn into SP_ERROR, and a printer serves one document. The
// temporary file is created on opening, so a folder that refuses new files fails before anything
// is drawn, and temporaryExists_ tells whether it still has to be removed.
constexpr int kNameAttempts = 16;

// A new file of its own beside the target, created with the rights a new file gets.
std::unique_ptr<QFile> CreateTemporaryBeside(const QFileInfo& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // For out.pdf and the number 0x1a2b this gives .out.pdf.00001a2b.part. Being in the
        // target's folder lets rename replace the target in one step.
        const QString name = QStringLiteral("%1/.%2.%3.part")
                                 .arg(target.absolutePath(), target.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        auto file = std::make_unique<QFile>(name);
        // NewOnly refuses an existing file, so a clash never overwrites it; another number is
        // tried.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return file;
        }
        if (!QFileInfo::exists(name)) {
            return nullptr;  // not a name clash: the folder refuses new files
        }
    }
    return nullptr;
}

// The pages are kept until the job ends and only then written: a job abandoned midway leaves nothing.
class QtPdfPrinter final : public PrintDevice {
public:
    QtPdfPrinter(QString target, std::unique_ptr<QFile> file)
        : target_(std::move(target)), file_(std::move(file)), document_(A4Paper()) {}
    ~QtPdfPrinter() override { removeTemporary(); }

    QtPdfPrinter(const QtPdfPrinter&) = delete;
    QtPdfPrinter& operator=(const QtPdfPrinter&) = delete;

    Surface& page() override { return document_.page(); }

    int startDoc(std::string_view documentName) override {
        if (state_ != State::Open) return SP_ERROR;
        document_.setTitle(DecodeCp1252(documentName));
        state_ = State::Started;
        return 1;
    }

    int newFrame(const std::function<bool()>& keepGoing) override {
        if (state_ != State::Started) return SP_ERROR;
        if (!document_.handOver(keepGoing)) {
            abandon();
            return SP_APPABORT;
        }
        return 1;
    }

    int endDoc() override {
        if (state_ != State::Started) return SP_ERROR;
        // Set before writing, so a job that fails here cannot be ended a second time.
        state_ = State::Over;
        if (document_.pages() == 0) {
            abandon();  // nothing to deliver
            return 1;
        }
        const QByteArray pdf = document_.write();
        document_.clear();
        return !pdf.isEmpty() && deliver(pdf) ? 1 : SP_ERROR;
    }

private:
    enum class State { Open, Started, Over };

    bool deliver(const QByteArray& pdf) {
        // A short write, a failed flush or a recorded error each count as failure, and the target
        // is then left as it was.
        const bool written =
            file_->write(pdf) == pdf.size() && file_->flush() && file_->error() == QFileDevice::NoError;
        file_->close();
        if (!written || std::rename(QFile::encodeName(file_->fileName()).constData(),
                                    QFile::encodeName(target_).constData()) != 0) {
            removeTemporary();
            return false;
        }
        // The file now bears the target's name, so the destructor must leave it alone.
        temporaryExists_ = false;
        return true;
    }

    void abandon() {
        state_ = State::Over;
        document_.clear();
        removeTemporary();
    }

    void removeTemporary() {
        if (temporaryExists_) {
            file_->close();
            file_->remove();
            temporaryExists_ = false;
        }
    }

    QString target_;
    std::unique_ptr<QFile> file_;
    QtPdfDocument document_;
    State state_ = State::Open;
    bool temporaryExists_ = true;
};
}  // namespace

std::unique_ptr<PrintDevice> OpenQtPdfPrinter(std::string_view port) {
    const QFileInfo target(QFile::decodeName(QByteArray(port.data(), static_cast<qsizetype>(port.size()))));
    // A path such as /tmp/ has no file name and is refused, like an existing folder.
    if (port.empty() || target.fileName().isEmpty() || target.isDir()) {
        return nullptr;
    }
    std::unique_ptr<QFile> file = CreateTemporaryBeside(target);
    if (!file) {
        return nullptr;
    }
    // Made absolute so that a later change of working directory does not move the target.
    return std::make_unique<QtPdfPrinter>(target.absoluteFilePath(), std::move(file));
}

}  // namespace platform::qt
