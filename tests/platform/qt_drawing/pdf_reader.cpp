/*
 * Runs poppler's command-line tools on a PDF and returns what they print, either as plain text or
 * parsed into words with their boxes. The readers share Run, which turns a failed tool into an
 * empty string, so an unreadable PDF appears to a test as no words or empty text.
 */
#include "pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
QString Run(const char* program, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromLocal8Bit(program), arguments);
    // waitForFinished is false both when the program could not start and when it takes longer than
    // 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
}  // namespace

std::vector<PdfWord> ReadPdfWords(const QString& path) {
    // Groups 1 to 4 are the box and group 5 the text, which PdfWord takes first.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    // The final "-" sends the result to standard output, where Run collects it.
    const QString xml = Run(PDFTOTEXT_PROGRAM, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    for (const QRegularExpressionMatch& m : word.globalMatch(xml)) {
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

QString ReadPdfFonts(const QString& path) { return Run(PDFFONTS_PROGRAM, {path}); }

QString ReadPdfInfo(const QString& path) { return Run(PDFINFO_PROGRAM, {path}); }
