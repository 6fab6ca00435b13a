// The "PDF" printer: pages read back with poppler, and a file only once the job has ended.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "pdf_reader.h"
#include "platform/qt/qt_pdf_printer.h"
#include "platform/win_types.h"
#include "qt_test_support.h"

using platform::FontRequest;
using platform::PrintDevice;
using platform::TextRun;
using platform::qt::OpenQtPdfPrinter;

namespace {
// One device dot at 254 dpi is 72 / 254 = 0.283 points, so a position may be one dot off and still
// pass, while two dots (0.567) fail.
constexpr double kTolerance = 0.3;  // points

// Gives each test its own temporary folder, so that entries() shows just what that test's printer
// and files left behind.
class PdfPrinterTest : public QtTest {
protected:
    QString port(const char* name = "page.pdf") const { return dir.filePath(QString::fromLatin1(name)); }
    std::unique_ptr<PrintDevice> open(const QString& path) const { return OpenQtPdfPrinter(path.toStdString()); }
    // Hidden names are listed too, so a working file left beside the port would make the
    // comparisons fail.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
};

// Returns the first match as a pointer into the caller's vector, or null when the word is absent.
// The vector has to outlive the pointer.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& w : words) {
        if (w.text == text) {
            return &w;
        }
    }
    return nullptr;
}

TEST_F(PdfPrinterTest, PageIsA4AtTwoHundredFiftyFourDotsPerInch) {
    auto printer = open(port());
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->page().dpiX(), 254);
    EXPECT_EQ(printer->page().dpiY(), 254);
    // 254 dpi is ten dots to the millimetre, so A4's 210 by 297 mm gives 2100 by 2970 dots, with
    // one dot allowed for rounding.
    EXPECT_NEAR(printer->page().width(), 2100, 1);
    EXPECT_NEAR(printer->page().height(), 2970, 1);
}

TEST_F(PdfPrinterTest, TextLandsAtItsDevicePositionInTheLiberationFaces) {
    auto printer = open(port());
    ASSERT_TRUE(printer);
    const FontRequest title = PageFont(70, "Helv", 0x22);
    const FontRequest name = PageFont(50, "Times New Roman", 0x12);
    const int titleDescent = printer->page().fontMetrics(title).descent;
    ASSERT_GT(printer->startDoc("PAF Pedigree"), 0);
    printer->page().drawText(TextRun{{190, 500}, {190, 500}, 24, "Pedigree", &title, 0, nullptr});
    // The byte E7 is ç in Latin-1. The escape ends there because the "o" after it is no hex digit.
    // Reading back "François" shows that the printer converts the byte to the right character.
    printer->page().drawText(TextRun{{260, 1000}, {260, 1000}, 24, "Fran\xE7ois", &name, 0, nullptr});
    int calls = 0;
    // The callback answers true each time, so the job continues. The counter proves that newFrame
    // asked at least once.
    EXPECT_GT(printer->newFrame([&calls] { return ++calls > 0; }), 0);
    EXPECT_GE(calls, 1);
    ASSERT_GT(printer->endDoc(), 0);
    printer.reset();

    const std::vector<PdfWord> words = ReadPdfWords(port());
    const PdfWord* pedigree = FindWord(words, "Pedigree");
    ASSERT_NE(pedigree, nullptr);
    // x = 190 dots is 19.0 mm, or 53.86 points from the left edge.
    EXPECT_NEAR(pedigree->xMin, 19.0 * kPointsPerMillimetre, kTolerance);
    // poppler's box reaches the font's descent below the baseline.
    EXPECT_NEAR(pedigree->yMax, (500 + titleDescent) * 0.1 * kPointsPerMillimetre, kTolerance);
    const PdfWord* francois = FindWord(words, QString::fromUtf8("François"));
    ASSERT_NE(francois, nullptr);
    EXPECT_NEAR(francois->xMin, 26.0 * kPointsPerMillimetre, kTolerance);

    const QString fonts = ReadPdfFonts(port());
    EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSerif")) << fonts.toStdString();
    const QString info = ReadPdfInfo(port());
    // pdfinfo pads its labels with spaces to line up the values, hence the " +" in the patterns.
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +PAF Pedigree"))) << info.toStdString();
    // One newFrame before endDoc has to give exactly one page, with no blank page after it.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    EXPECT_EQ(entries(), QStringList{"page.pdf"});
}

TEST_F(PdfPrinterTest, TheFileUnderThePortNameChangesOnlyWhenTheJobEnds) {
    {
        // The inner scope destroys the QFile, which flushes and closes it, so "old" is on disk
        // before the printer opens the same path.
        QFile old(port());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    auto printer = open(port());
    ASSERT_TRUE(printer);
    ASSERT_GT(printer->startDoc("PAF Pedigree"), 0);
    printer->page().drawLine({100, 100}, {800, 100}, 4, 0);
    ASSERT_GT(printer->newFrame([] { return true; }), 0);
    // A whole page is finished by now, yet the port name must still show the earlier content.
    QFile before(port());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), "old");

    ASSERT_GT(printer->endDoc(), 0);
    QFile after(port());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_TRUE(after.readAll().startsWith("%PDF"));
    EXPECT_EQ(entries(), QStringList{"page.pdf"});
}

TEST_F(PdfPrinterTest, APortThatCannotBeCreatedGivesNoPrinterAndNoFile) {
    {
        QFile plain(port("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    // These include a path in a missing folder, a path that treats a plain file as a folder, and
    // the folder itself.
    const QString ports[] = {dir.filePath("missing/page.pdf"), dir.filePath("plain/page.pdf"), dir.path(), ""};
    for (const QString& p : ports) {
        SCOPED_TRACE(p.toStdString());
        EXPECT_FALSE(open(p));
        EXPECT_EQ(entries(), QStringList{"plain"});
    }
}

TEST_F(PdfPrinterTest, AnAbandonedJobLeavesNoFile) {
    auto printer = open(port());
    ASSERT_TRUE(printer);
    ASSERT_GT(printer->startDoc("PAF Pedigree"), 0);
    const FontRequest font = PageFont(30, "Helv", 0x22);
    // Draws 40 lines of text, from y = 100 down to 100 + 40 * 39 = 1660, so the page has content
    // when the job is aborted.
    for (int i = 0; i < 40; ++i) {
        printer->page().drawText(TextRun{{100, 100 + 40 * i}, {100, 100 + 40 * i}, 24, "Born", &font, 0, nullptr});
    }
    int calls = 0;
    // The callback agrees once and refuses the second time. newFrame has to stop asking at that
    // refusal and report the abort, after which endDoc fails as well.
    EXPECT_EQ(printer->newFrame([&calls] { return ++calls < 2; }), SP_APPABORT);
    EXPECT_EQ(calls, 2);
    EXPECT_LT(printer->endDoc(), 0);
    EXPECT_TRUE(entries().isEmpty());

    auto unfinished = open(port());
    ASSERT_TRUE(unfinished);
    ASSERT_GT(unfinished->startDoc("PAF Pedigree"), 0);
    // Here the page is complete but endDoc is not called, so destroying the printer has to discard
    // the output.
    ASSERT_GT(unfinished->newFrame([] { return true; }), 0);
    unfinished.reset();
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(PdfPrinterTest, EscapesOutOfOrderFail) {
    auto printer = open(port());
    ASSERT_TRUE(printer);
    // Without a started document both calls return a negative value. The failures must not spoil
    // the printer, since startDoc works afterwards, but a second startDoc inside the open job is
    // refused.
    EXPECT_LT(printer->newFrame([] { return true; }), 0);
    EXPECT_LT(printer->endDoc(), 0);
    EXPECT_GT(printer->startDoc("PAF Pedigree"), 0);
    EXPECT_LT(printer->startDoc("PAF Pedigree"), 0);
}
}  // namespace
