// SPDX-License-Identifier: GPL-3.0-or-later
// The GDI on a "PDF" printer DC, end to end: the page's metric mapping lands text and lines
// where the printed chart puts them.
#include <algorithm>
#include <cstring>
#include <ostream>

#include "platform/gdi/drawing_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/qt/drawing/drawing_backend.h"
#include "tests/platform/qt/print/pdf_reader.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/temp_dir.h"

namespace {
constexpr double kTolerance = 0.5;  // points: under 0.2 mm

// Every test draws through hdc in logical units, then calls print() to end the page and the job,
// and only after that reads the finished file back from port().
class GdiPdfTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        // The back end is installed before CreateDC, and TearDown removes it only after DeleteDC,
        // so the DC never outlives it.
        platform::SetDrawingBackend(MakeQtDrawingBackend());
        hdc = CreateDC("PDF", "PDF", port().c_str(), nullptr);
        ASSERT_NE(hdc, 0);
        // One unit is 0.1 mm and y grows upwards, so points on the page have a negative y: (190,
        // -50) lies 19 mm from the left edge and 5 mm below the top.
        SetMapMode(hdc, MM_LOMETRIC);
        SetViewportOrg(hdc, 0, 0);
        // 12 is the length of the document name in characters.
        ASSERT_GT(Escape(hdc, STARTDOC, 12, "PAF Pedigree", nullptr), 0);
    }
    void TearDown() override {
        if (font != 0) {
            // The stock font takes the place of the test's font first, because GDI does not allow
            // a font to be deleted while a DC has it selected.
            SelectObject(hdc, GetStockObject(SYSTEM_FONT));
            DeleteObject(font);
        }
        DeleteDC(hdc);
        platform::SetDrawingBackend(nullptr);
    }

    std::string port() const { return dir.pathOf("page.pdf").string(); }

    // Call it once per test: font keeps a single handle, the one TearDown deletes.
    void selectFont(int16_t height, const char* face, BYTE pitchAndFamily) {
        font = CreateFont(height, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 2, pitchAndFamily, face);
        SelectObject(hdc, font);
    }

    void print() {
        ASSERT_GT(Escape(hdc, NEWFRAME, 0, nullptr, nullptr), 0);
        ASSERT_GT(Escape(hdc, ENDDOC, 0, nullptr, nullptr), 0);
    }

    void textOut(int16_t x, int16_t y, const char* text) {
        TextOut(hdc, x, y, text, static_cast<int16_t>(strlen(text)));
    }

    TempDir dir;
    HDC hdc = 0;
    HFONT font = 0;
};

TEST_F(GdiPdfTest, TitleAtItsTopLeftCorner) {
    selectFont(70, "Helv", 0x22);
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    textOut(190, -50, "Pedigree");
    print();

    const std::vector<PdfWord> words = ReadPdfWords(port());
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, "Pedigree");
    // 190 tenths are 19 mm, or about 53.9 points; the top at 5 mm is about 14.2 points.
    EXPECT_NEAR(words[0].xMin, 19.0 * kPointsPerMillimetre, kTolerance);
    EXPECT_NEAR(words[0].yMin, 5.0 * kPointsPerMillimetre, kTolerance);
}

TEST_F(GdiPdfTest, RightAlignedTextEndsAtItsPoint) {
    selectFont(30, "Helv", 0x22);
    SetTextAlign(hdc, TA_RIGHT | TA_BASELINE);
    textOut(1000, -300, "15");
    print();

    const std::vector<PdfWord> words = ReadPdfWords(port());
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, "15");
    EXPECT_NEAR(words[0].xMax, 100.0 * kPointsPerMillimetre, kTolerance);
}

struct InkBounds {
    // The starting values are an empty box: the first dark pixel replaces all four, and an area
    // without ink equals none of the expected boxes.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
    bool operator==(const InkBounds&) const = default;
};

void PrintTo(const InkBounds& b, std::ostream* os) {
    *os << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

// The area searched leaves out its right column and bottom row, while the box returned includes
// its own.
InkBounds Ink(const GrayPage& page, int left, int top, int right, int bottom) {
    InkBounds ink;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (page.dark(x, y)) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
            }
        }
    }
    return ink;
}

TEST_F(GdiPdfTest, LinesCoverTheirTenthsOfAMillimetre) {
    const HPEN thick = CreatePen(PS_SOLID, 4, 0);
    const HPEN thin = CreatePen(PS_SOLID, 1, 0);
    SelectObject(hdc, thick);
    MoveTo(hdc, 165, -1265);
    LineTo(hdc, 815, -1265);
    SelectObject(hdc, thin);
    MoveTo(hdc, 255, -1140);
    LineTo(hdc, 255, -645);
    LineTo(hdc, 865, -645);
    // Selecting thin already released thick; the stock pen now releases thin, so both can be
    // deleted.
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(thick);
    DeleteObject(thin);
    print();

    // At 254 dots per inch a pixel is 0.1 mm, so pixel coordinates equal logical units with the
    // sign of y dropped, and A4's 210 mm give 2100 columns.
    const GrayPage page = RenderPdfPage(port(), 254, dir.pathOf("render").string());
    ASSERT_EQ(page.width, 2100);
    // The thick line: 0.4 mm centred on y 1265, from x 165 up to 815.
    EXPECT_EQ(Ink(page, 100, 1200, 900, 1300), (InkBounds{165, 1263, 814, 1266}));
    // The thin path, 0.1 mm wide: up from y 1140 to 645 (left out), then right from there to 865.
    EXPECT_EQ(Ink(page, 200, 600, 900, 1200), (InkBounds{255, 645, 864, 1140}));
    // Starting one row below the corner leaves only the upright stroke, one pixel wide; the next
    // check starts one column to its right and leaves only the level one. The joint box above
    // could not tell such strokes from a diagonal.
    EXPECT_EQ(Ink(page, 200, 646, 900, 1200), (InkBounds{255, 646, 255, 1140}));
    EXPECT_EQ(Ink(page, 256, 600, 900, 1200), (InkBounds{256, 645, 864, 645}));
}
}  // namespace
