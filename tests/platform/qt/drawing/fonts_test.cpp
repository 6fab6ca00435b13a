// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts in device pixels: the desktop font, the page's faces and sizes, Windows-1252 text.
#include "platform/qt/drawing/fonts.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/drawing/measured_texts.h"
#include "platform/qt/text/encoding.h"
#include "tests/platform/qt/qt_test_support.h"

using platform::FontRequest;
using platform::qt::Cp1252ToUnicode;
using platform::qt::DecodeCp1252;
using platform::qt::DecodeDrawnText;
using platform::qt::QtFontCache;

namespace {
// Checks how font requests become Qt fonts and how bytes become measured, shaped text. Each test
// makes its own QtFontCache at a given resolution and, for the most part, holds its answers
// against QFontMetrics of the very font the cache hands out, or against a second request that must
// give the same face. The later tests work on QtMeasuredTexts, the store of decoded, measured and
// shaped texts, and fill it past its limit to see what stays. There, the identity of a shaped
// object, not merely its content, shows whether a text was shaped again.
class FontsTest : public QtTest {};

TEST_F(FontsTest, SystemFontIsTheDesktopFontInPixels) {
    // At 96 dots per inch 9 points are 12 pixels, the size of the characters; the cell of 14
    // checked below is taller, 11 above the baseline and 3 under it.
    QtFontCache fonts(nullptr, 96);
    const FontRequest systemFont;
    const platform::FontMetrics m = fonts.metrics(systemFont);
    // DejaVu Sans 9 pt, the desktop font of the tests (tests/support/fonts.conf).
    EXPECT_EQ(m.height, 14);
    EXPECT_EQ(m.ascent, 11);
    EXPECT_EQ(m.descent, 3);
    EXPECT_EQ(m.externalLeading, 0);
    EXPECT_EQ(fonts.textWidth(systemFont, "Quellenbrockart"), 96);
    EXPECT_EQ(fonts.textWidth(systemFont, ""), 0);
}

// A face as a page names it, and the installed face that has to stand in for it with equal widths
// and metrics.
struct FaceCase {
    const char* face;
    uint8_t pitchAndFamily;
    const char* installedFace;
};

// Same widths of a long text and the same metrics: the same face.
void ExpectSameFace(QtFontCache& fonts, const FontRequest& a, const FontRequest& b) {
    // Long and mixed on purpose: small differences between the letters of two faces add up over
    // the whole text, where a short word could come out equally wide by chance.
    const char* sample = "Pedigree Chart of Quellenbrockart, born 12 Mar 1790";
    EXPECT_EQ(fonts.textWidth(a, sample), fonts.textWidth(b, sample));
    EXPECT_EQ(fonts.metrics(a).ascent, fonts.metrics(b).ascent);
    EXPECT_EQ(fonts.metrics(a).descent, fonts.metrics(b).descent);
}

TEST_F(FontsTest, CellHeightsComeOutAsAskedInTheFacesOfThePage) {
    const FaceCase faces[] = {{"Times New Roman", 0x12, "Liberation Serif"}, {"Helv", 0x22, "Liberation Sans"}};
    QtFontCache fonts(nullptr, 254);
    for (const FaceCase& f : faces) {
        for (int height : {30, 50, 70, 300}) {
            SCOPED_TRACE(std::string(f.face) + " " + std::to_string(height));
            const FontRequest request = PageFont(height, f.face, f.pitchAndFamily);
            const platform::FontMetrics m = fonts.metrics(request);
            EXPECT_EQ(m.height, m.ascent + m.descent);
            // A face need not have a size whose cell is exactly as high as asked, so one pixel
            // either way passes: for 70 that is 69 to 71. The sum of ascent and descent above has
            // no such slack.
            EXPECT_LE(std::abs(m.height - height), 1);
            ExpectSameFace(fonts, request, PageFont(height, f.installedFace, f.pitchAndFamily));
        }
    }
    // The comparisons in the loop would also pass if every name fell back to one and the same
    // font, so the two faces must differ from each other as well.
    const char* sample = "Pedigree Chart";
    EXPECT_NE(fonts.textWidth(PageFont(70, "Helv", 0x22), sample),
              fonts.textWidth(PageFont(70, "Times New Roman", 0x12), sample));
}

TEST_F(FontsTest, NegativeHeightIsTheCharacterHeight) {
    QtFontCache fonts(nullptr, 96);
    const FontRequest request = PageFont(-40, "Times New Roman", 0x12);
    const platform::FontMetrics m = fonts.metrics(request);
    // A positive height asks for the whole cell, a negative one for the characters without the
    // internal leading. So -40 gives a pixel size of exactly 40, and whatever the cell has beyond
    // that is the internal leading.
    EXPECT_EQ(fonts.font(request).pixelSize(), 40);
    EXPECT_EQ(m.internalLeading, m.height - 40);
    EXPECT_GT(m.height, 40);
}

TEST_F(FontsTest, AWidthAskedForNarrowsOrWidensTheCharacters) {
    QtFontCache fonts(nullptr, 96);
    FontRequest request = PageFont(30, "Helv", 0x22);
    // Measured before the loop sets a width, so both widths asked for are relative to what the
    // face has by itself.
    const int natural = fonts.metrics(request).aveCharWidth;
    for (int width : {natural / 2, natural * 2}) {
        request.width = width;
        // Average widths are whole pixels, hence the slack of one.
        EXPECT_NEAR(fonts.metrics(request).aveCharWidth, width, 1) << "natural " << natural;
    }
}

TEST_F(FontsTest, AttributesReachTheFont) {
    QtFontCache fonts(nullptr, 96);
    // With no face name the family byte alone has to pick the font; the serif style hint checked
    // below comes from it.
    FontRequest request = PageFont(20, "", 0x12);
    request.weight = 700;
    request.italic = true;
    request.underline = true;
    request.strikeOut = true;
    const QFont& font = fonts.font(request);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_EQ(font.styleHint(), QFont::Serif);
    // A copy keeps weight, slant and lines, so that only the face name differs in the comparison.
    FontRequest named = request;
    named.face = "DejaVu Serif";  // what the tests' fonts give for "serif"
    ExpectSameFace(fonts, request, named);
    // A different request is a different font; the same request is the cached one.
    EXPECT_FALSE(fonts.font(PageFont(20, "", 0x12)).italic());
    // Compares addresses, not fonts: the entry must be the same object even though other requests
    // were served since the reference was taken.
    EXPECT_EQ(&fonts.font(request), &font);
}

TEST_F(FontsTest, BytesAreWindows1252) {
    // Outside 0x80 to 0x9F a byte is its own code point, as 0xE9 is U+00E9. Inside that range the
    // code page has characters of its own, such as 0x80 for U+20AC, which a plain widening of the
    // byte would miss.
    EXPECT_EQ(Cp1252ToUnicode('A'), u'A');
    EXPECT_EQ(Cp1252ToUnicode(0xE9), u'\u00E9');
    EXPECT_EQ(Cp1252ToUnicode(0x80), u'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode(0x8A), u'\u0160');
    EXPECT_EQ(Cp1252ToUnicode(0x9F), u'\u0178');
    EXPECT_EQ(Cp1252ToUnicode(0x81), u'\u0081');  // undefined in the code page
    EXPECT_EQ(Cp1252ToUnicode(0xA0), u'\u00A0');
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 5 would become part of \x80.
    EXPECT_EQ(DecodeCp1252("Caf\xE9 \x80"
                           "5"),
              QString::fromUtf8("Café €5"));

    QtFontCache fonts(nullptr, 96);
    const FontRequest systemFont;
    const QFontMetrics metrics(fonts.font(systemFont));
    // The expected widths come from Unicode text, so bytes measured without decoding, or decoded
    // as UTF-8, would show up here.
    EXPECT_EQ(fonts.textWidth(systemFont, "\x80"), metrics.horizontalAdvance(QString::fromUtf8("€")));
    EXPECT_EQ(fonts.textWidth(systemFont, "\xE9t\xE9"), metrics.horizontalAdvance(QString::fromUtf8("été")));
}
}  // namespace

namespace {
using platform::qt::QtMeasuredTexts;

TEST_F(FontsTest, RememberedWidthsAreTheFontsOwnAlsoAfterTheCacheEmpties) {
    QtFontCache fonts(nullptr, 96);
    const FontRequest systemFont;
    const QFontMetrics metrics(fonts.font(systemFont));
    // Holds pairs that fonts commonly kern, a byte above 0x7F and a leading blank, where adding up
    // single letters or trimming would give another width.
    const char* texts[] = {"AV Wa", "Quellenbrockart", "M\xFCller", " 65535", "12 Mar 1790"};
    // The second round asks for the same texts again, so an answer kept from the first has to
    // match the font just as well.
    for (int round = 0; round < 2; ++round) {
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            EXPECT_EQ(fonts.textWidth(systemFont, text), metrics.horizontalAdvance(DecodeCp1252(text)));
            EXPECT_EQ(fonts.characters(systemFont, text), DecodeCp1252(text));
        }
    }

    QtMeasuredTexts cache;
    const QFont& font = fonts.font(systemFont);
    // The bound is inclusive: this makes kMaxTexts + 1 different texts, one more than may stay.
    for (size_t n = 0; n <= QtMeasuredTexts::kMaxTexts; ++n) cache.lookUp(std::to_string(n), metrics, &font);
    EXPECT_LE(cache.size(), QtMeasuredTexts::kMaxTexts);
    // Only numbers went into this cache so far, so this text is new to it and gets measured right
    // after the overflow.
    const QtMeasuredTexts::Text& again = cache.lookUp("AV Wa", metrics, &font);
    EXPECT_EQ(again.width, metrics.horizontalAdvance(QStringLiteral("AV Wa")));
    EXPECT_EQ(again.characters, QStringLiteral("AV Wa"));
    EXPECT_EQ(cache.lookUp("", metrics, &font).width, 0);
}

// Past its limit the cache gives up the texts used longest ago, one for each new one: the texts a
// paint keeps using stay shaped (the same glyphs, not shaped again), the size stays at the limit,
// and a text shaped again after it went is what a fresh cache measures.
TEST_F(FontsTest, TheCacheGivesUpTheTextsUsedLongestAgo) {
    QtFontCache fonts(nullptr, 96);
    const FontRequest systemFont;
    const QFontMetrics metrics(fonts.font(systemFont));
    const QFont& font = fonts.font(systemFont);
    QtMeasuredTexts cache;
    const std::string hot[] = {"AV Wa", "Quellenbrockart, Arnold", "M\xFCller \xC9lise", "12 Mar 1790"};
    std::vector<std::shared_ptr<const QtMeasuredTexts::Shaped>> hotShaped;
    // Holding the shaped objects keeps their addresses taken. A text shaped again would therefore
    // get a different address, and the pointer comparisons below cannot match by accident.
    for (const std::string& text : hot) hotShaped.push_back(cache.lookUp(text, metrics, &font).shaped);
    // A weak pointer, as a shared one would itself keep the object alive and hide whether the
    // cache let it go.
    const std::weak_ptr<const QtMeasuredTexts::Shaped> firstCold = cache.lookUp("cold 0", metrics, &font).shaped;

    // Three times the limit of new texts, the hot ones used again now and then as a chart's are.
    constexpr size_t kCold = 3 * QtMeasuredTexts::kMaxTexts;
    std::vector<std::shared_ptr<const QtMeasuredTexts::Shaped>> newest;
    for (size_t n = 1; n <= kCold; ++n) {
        const QtMeasuredTexts::Text& made = cache.lookUp("cold " + std::to_string(n), metrics, &font);
        // Keeps the last 1000 texts, from number kCold - 999 up to kCold.
        if (n > kCold - 1000) newest.push_back(made.shaped);
        EXPECT_LE(cache.size(), QtMeasuredTexts::kMaxTexts);
        // A hot text survives only while fewer other texts than the limit come between two of its
        // uses; here that is about a thousand cold ones and the three other hot ones.
        if (n % 1000 == 0)
            for (size_t i = 0; i < std::size(hot); ++i)
                ASSERT_EQ(cache.lookUp(hot[i], metrics, &font).shaped, hotShaped[i]) << hot[i] << " after " << n;
    }
    EXPECT_EQ(cache.size(), QtMeasuredTexts::kMaxTexts);
    // Looked up once and never again, with three times the limit of new texts after it.
    EXPECT_TRUE(firstCold.expired());
    // The most recent texts are all still there, not shaped again.
    for (size_t i = 0; i < newest.size(); ++i) {
        // Turns the index back into the number of the text: 0 gives kCold - 999, and 999 gives
        // kCold.
        const size_t n = kCold - newest.size() + 1 + i;
        ASSERT_EQ(cache.lookUp("cold " + std::to_string(n), metrics, &font).shaped, newest[i]) << n;
    }

    // Two cold texts long out of use, which must be shaped anew, and two hot ones, which are still
    // held.
    const std::string again[] = {"cold 0", "cold 1", "AV Wa", "M\xFCller \xC9lise"};
    for (const std::string& text : again) {
        SCOPED_TRACE(text);
        QtMeasuredTexts fresh;
        // Copied from a cache made for this text alone, so nothing remembered earlier can colour
        // the expected values.
        const QtMeasuredTexts::Text expected = fresh.lookUp(text, metrics, &font);
        const QtMeasuredTexts::Text& got = cache.lookUp(text, metrics, &font);
        EXPECT_EQ(got.characters, expected.characters);
        EXPECT_EQ(got.width, expected.width);
        EXPECT_EQ(got.width, metrics.horizontalAdvance(DecodeCp1252(text)));
        ASSERT_NE(got.shaped, nullptr);
        EXPECT_EQ(got.shaped->ascent, expected.shaped->ascent);
        EXPECT_EQ(got.shaped->ink, expected.shaped->ink);
        EXPECT_EQ(got.shaped->glyphs, expected.shaped->glyphs);
        EXPECT_EQ(cache.size(), QtMeasuredTexts::kMaxTexts);
    }
}

// A text is shaped once, when it is first measured: the width fitting sees is the font's own
// horizontal advance, and the glyphs drawing uses are already there. Texts holding control
// characters are measured and drawn from their characters.
TEST_F(FontsTest, OneShapingGivesTheFontsOwnWidthAndTheGlyphs) {
    struct TextCase {
        const char* bytes;
        bool glyphs;
    };
    const TextCase texts[] = {
        {"AV Wa To", true},           {"office affine", true},           {"Name  ", true}, {"  Name", true},
        {"M\xFCller \xC9lise", true}, {"\x80 \x9C\xDF", true},           {" ", true},      {"a\tb", true},
        {"line\r\n", true},           {"Quellenbrockart, Arnold", true},
    };
    // One request of each kind: the desktop font, a cell height, a character height and a font
    // without a face name.
    const FontRequest requests[] = {FontRequest{}, PageFont(30, "Times New Roman", 0x12), PageFont(-17, "Helv", 0x22),
                                    PageFont(13, "", 0x31)};
    QtFontCache fonts(nullptr, 96);
    for (const FontRequest& request : requests) {
        // Metrics belong to one font, so they are made anew for each request.
        const QFontMetrics metrics(fonts.font(request));
        for (const TextCase& t : texts) {
            SCOPED_TRACE(std::string(t.bytes) + " in " + fonts.font(request).family().toStdString());
            // The width is asked for before the shaped text, in the order layout and drawing use
            // them; both have to report the same number.
            const int width = fonts.textWidth(request, t.bytes);
            EXPECT_EQ(width, metrics.horizontalAdvance(DecodeDrawnText(t.bytes)));
            const platform::qt::QtMeasuredTexts::Text& drawn = fonts.shaped(request, t.bytes);
            EXPECT_EQ(drawn.width, width);
            ASSERT_NE(drawn.shaped, nullptr);
            EXPECT_EQ(!drawn.shaped->glyphs.isEmpty(), t.glyphs);
        }
    }
}
}  // namespace
