// SPDX-License-Identifier: GPL-3.0-or-later
// The "PDF" printer: pages read back with poppler, and a file only once the job has ended.
#include "platform/qt/print/pdf_printer.h"

#include <fstream>
#include <iterator>
#include <regex>

#include "platform/win_types.h"
#include "tests/platform/qt/print/pdf_reader.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/temp_dir.h"

using platform::FontRequest;
using platform::PrintDevice;
using platform::TextRun;
using platform::qt::OpenQtPdfPrinter;

namespace {
constexpr double kTolerance = 0.3;  // points
// Comparing the directory with this list also shows that no temporary file is left beside the
// page.
const std::vector<std::string> kJustThePage{"page.pdf"};

// A file that cannot be opened reads as an empty string, so a missing page fails the comparison
// instead of stopping the test.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Mentions(const std::string& text, const char* pattern) { return std::regex_search(text, std::regex(pattern)); }

// Returns the first match as a pointer into words, valid only while that vector lives unchanged,
// or null when the text is absent.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const std::string& text) {
    for (const PdfWord& w : words) {
        if (w.text == text) {
            return &w;
        }
    }
    return nullptr;
}

// These tests call the print device directly, without a GDI mapping: coordinates are device dots
// of 0.1 mm, with y growing downwards from the top of the page.
class PdfPrinterTest : public QtTest {
protected:
    std::string port() const { return dir.pathOf("page.pdf").string(); }

    TempDir dir;
};

TEST_F(PdfPrinterTest, PageIsA4AtTwoHundredFiftyFourDotsPerInch) {
    auto printer = OpenQtPdfPrinter(port());
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->page().dpiX(), 254);
    EXPECT_EQ(printer->page().dpiY(), 254);
    // 254 dots per inch are 10 per millimetre, so 210 by 297 mm become 2100 by 2970; the tolerance
    // of 1 leaves room for rounding.
    EXPECT_NEAR(printer->page().width(), 2100, 1);
    EXPECT_NEAR(printer->page().height(), 2970, 1);
}

TEST_F(PdfPrinterTest, TextLandsAtItsDevicePositionInTheLiberationFaces) {
    auto printer = OpenQtPdfPrinter(port());
    ASSERT_TRUE(printer);
    const FontRequest title = PageFont(70, "Helv", 0x22);
    const FontRequest name = PageFont(50, "Times New Roman", 0x12);
    const int titleDescent = printer->page().fontMetrics(title).descent;
    ASSERT_GT(printer->startDoc("PAF Pedigree"), 0);
    // The y of 500 is the baseline, which is why the check on yMax below adds the descent to it.
    printer->page().drawText(TextRun{{190, 500}, {190, 500}, 24, "Pedigree", &title, 0, nullptr});
    // The byte E7 is the c with cedilla in Windows-1252; poppler gives the same letter back as two
    // bytes of UTF-8.
    printer->page().drawText(TextRun{{260, 1000}, {260, 1000}, 24, "Fran\xE7ois", &name, 0, nullptr});
    int calls = 0;
    // The callback returns true to let the page go on, and the counter shows that newFrame really
    // asked it.
    EXPECT_GT(printer->newFrame([&calls] { return ++calls > 0; }), 0);
    EXPECT_GE(calls, 1);
    ASSERT_GT(printer->endDoc(), 0);
    // Destroying the printer after a successful endDoc must leave the finished file in place,
    // since everything below reads it.
    printer.reset();

    const std::vector<PdfWord> words = ReadPdfWords(port());
    const PdfWord* pedigree = FindWord(words, "Pedigree");
    ASSERT_NE(pedigree, nullptr);
    EXPECT_NEAR(pedigree->xMin, 19.0 * kPointsPerMillimetre, kTolerance);
    // poppler's box reaches the font's descent below the baseline.
    EXPECT_NEAR(pedigree->yMax, (500 + titleDescent) * 0.1 * kPointsPerMillimetre, kTolerance);
    const PdfWord* francois = FindWord(words, "Fran\xC3\xA7ois");  // UTF-8
    ASSERT_NE(francois, nullptr);
    EXPECT_NEAR(francois->xMin, 26.0 * kPointsPerMillimetre, kTolerance);

    const std::string fonts = ReadPdfFonts(port());
    EXPECT_TRUE(Mentions(fonts, "LiberationSans")) << fonts;
    EXPECT_TRUE(Mentions(fonts, "LiberationSerif")) << fonts;
    const std::string info = ReadPdfInfo(port());
    // The patterns allow any number of blanks because pdfinfo pads its columns; the newline after
    // the page count keeps 1 from matching 10.
    EXPECT_TRUE(Mentions(info, "Title: +PAF Pedigree")) << info;
    EXPECT_TRUE(Mentions(info, "Pages: +1\n")) << info;
    EXPECT_TRUE(Mentions(info, "\\(A4\\)")) << info;
    EXPECT_EQ(dir.entries(), kJustThePage);
}

TEST_F(PdfPrinterTest, EachFrameIsOnePage) {
    auto printer = OpenQtPdfPrinter(port());
    ASSERT_TRUE(printer);
    ASSERT_GT(printer->startDoc("PAF Pedigree"), 0);
    const FontRequest font = PageFont(30, "Helv", 0x22);
    // Both texts go to the same spot, so only the page count and the order of the words tell the
    // frames apart.
    for (const char* text : {"First", "Second"}) {
        printer->page().drawText(TextRun{{100, 100}, {100, 100}, 24, text, &font, 0, nullptr});
        ASSERT_GT(printer->newFrame([] { return true; }), 0);
    }
    ASSERT_GT(printer->endDoc(), 0);
    // The printer is still open here: the file has to be complete when endDoc returns, not when
    // the object goes away.
    EXPECT_TRUE(Mentions(ReadPdfInfo(port()), "Pages: +2\n"));
    const std::vector<PdfWord> words = ReadPdfWords(port());
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "First");
    EXPECT_EQ(words[1].text, "Second");
}

TEST_F(PdfPrinterTest, TheFileUnderThePortNameChangesOnlyWhenTheJobEnds) {
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the printer opens.
    std::ofstream(port()) << "old";
    auto printer = OpenQtPdfPrinter(port());
    ASSERT_TRUE(printer);
    ASSERT_GT(printer->startDoc("PAF Pedigree"), 0);
    printer->page().drawLine({100, 100}, {800, 100}, 4, 0);
    ASSERT_GT(printer->newFrame([] { return true; }), 0);
    // A finished frame is not enough to replace the file; the old text stays until endDoc.
    EXPECT_EQ(Contents(port()), "old");

    ASSERT_GT(printer->endDoc(), 0);
    EXPECT_EQ(Contents(port()).substr(0, 4), "%PDF");
    EXPECT_EQ(dir.entries(), kJustThePage);
}

TEST_F(PdfPrinterTest, APortThatCannotBeCreatedGivesNoPrinterAndNoFile) {
    dir.file("plain");
    // The ports are a name in a directory that does not exist, one beneath a plain file, a
    // directory itself and an empty name. Each has to fail on opening, before any job starts.
    const std::string ports[] = {dir.pathOf("missing/page.pdf").string(), dir.pathOf("plain/page.pdf").string(),
                                 dir.path().string(), ""};
    for (const std::string& p : ports) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(OpenQtPdfPrinter(p));
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"plain"});
    }
}

TEST_F(PdfPrinterTest, AnAbandonedJobLeavesNoFile) {
    auto printer = OpenQtPdfPrinter(port());
    ASSERT_TRUE(printer);
    ASSERT_GT(printer->startDoc("PAF Pedigree"), 0);
    const FontRequest font = PageFont(30, "Helv", 0x22);
    // The baselines run from 100 to 100 + 40 * 39 = 1660, well inside the page's 2970 dots.
    for (int i = 0; i < 40; ++i) {
        printer->page().drawText(TextRun{{100, 100 + 40 * i}, {100, 100 + 40 * i}, 24, "Born", &font, 0, nullptr});
    }
    int calls = 0;
    // The callback agrees once and then refuses, so newFrame must ask at least twice within one
    // page and stop at the first refusal: calls ends at exactly 2.
    EXPECT_EQ(printer->newFrame([&calls] { return ++calls < 2; }), SP_APPABORT);
    EXPECT_EQ(calls, 2);
    // After the abort the job cannot be ended, and the directory is already empty while the
    // printer object still exists.
    EXPECT_LT(printer->endDoc(), 0);
    EXPECT_TRUE(dir.entries().empty());

    auto unfinished = OpenQtPdfPrinter(port());
    ASSERT_TRUE(unfinished);
    ASSERT_GT(unfinished->startDoc("PAF Pedigree"), 0);
    ASSERT_GT(unfinished->newFrame([] { return true; }), 0);
    // Here a frame was completed but endDoc never called, so destroying the printer has to discard
    // the job.
    unfinished.reset();
    EXPECT_TRUE(dir.entries().empty());
}

TEST_F(PdfPrinterTest, EscapesOutOfOrderFail) {
    auto printer = OpenQtPdfPrinter(port());
    ASSERT_TRUE(printer);
    EXPECT_LT(printer->newFrame([] { return true; }), 0);
    EXPECT_LT(printer->endDoc(), 0);
    // The two refused calls before it must not spoil the printer: a job can still start, but a
    // second one cannot start inside it.
    EXPECT_GT(printer->startDoc("PAF Pedigree"), 0);
    EXPECT_LT(printer->startDoc("PAF Pedigree"), 0);
}
}  // namespace
