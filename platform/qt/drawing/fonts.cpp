// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing/fonts.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/qt/text/encoding.h"

namespace platform::qt {
namespace {
// Far beyond any page's text, and within what the font engines accept.
constexpr int kMaxPixelSize = 0x7FFF;

// The high four bits of pitchAndFamily choose the family and the low two bits the pitch, so each
// is masked out before it is compared.
constexpr uint8_t kFamilyMask = 0xF0;
constexpr uint8_t kFixedPitch = 0x01;

QFont::StyleHint StyleHintOf(uint8_t pitchAndFamily) {
    switch (pitchAndFamily & kFamilyMask) {
    case 0x10:
        return QFont::Serif;  // roman
    case 0x20:
        return QFont::SansSerif;  // swiss
    case 0x30:
        return QFont::Monospace;  // modern
    case 0x40:
        return QFont::Cursive;  // script
    case 0x50:
        return QFont::Fantasy;  // decorative
    default:
        return QFont::AnyStyle;
    }
}

// The fontconfig alias standing for a family when no face is named.
QString GenericFamilyOf(QFont::StyleHint hint) {
    // SansSerif and AnyStyle both end at the default, so a request with neither a face nor a known
    // family gets sans-serif.
    switch (hint) {
    case QFont::Serif:
        return QStringLiteral("serif");
    case QFont::Monospace:
        return QStringLiteral("monospace");
    case QFont::Cursive:
        return QStringLiteral("cursive");
    case QFont::Fantasy:
        return QStringLiteral("fantasy");
    default:
        return QStringLiteral("sans-serif");
    }
}

// Takes a long so that a rounded or negated size is brought into range before it is narrowed to
// int. The lower bound matters because QFont refuses a pixel size of zero or less.
int ClampPixelSize(long size) { return static_cast<int>(std::clamp<long>(size, 1, kMaxPixelSize)); }

int CellHeightOf(const QFontMetrics& metrics) { return metrics.ascent() + metrics.descent(); }

FontMetrics MetricsOf(const QFontMetrics& measured, int emSize) {
    FontMetrics m;
    m.ascent = measured.ascent();
    m.descent = measured.descent();
    m.height = m.ascent + m.descent;
    // The part of the cell beyond the em: ascent 13 and descent 3 with an em of 13 give 3. A font
    // whose cell is smaller than its em gives 0, not a negative leading.
    m.internalLeading = std::max(0, m.height - emSize);
    m.externalLeading = std::max(0, measured.leading());
    m.aveCharWidth = measured.averageCharWidth();
    m.maxCharWidth = measured.maxWidth();
    return m;
}
}  // namespace

// A dpi of zero or less becomes 96, so a desktop font sized in points still converts to a usable
// pixel size.
QtFontCache::QtFontCache(const QPaintDevice* device, int dpi) : device_(device), dpi_(dpi > 0 ? dpi : 96) {}

const QFont& QtFontCache::font(const FontRequest& request) { return entry(request).font; }

FontMetrics QtFontCache::metrics(const FontRequest& request) { return entry(request).metrics; }

// Empty text returns before entry(), so it neither makes a font nor takes a place among the
// remembered texts.
int QtFontCache::textWidth(const FontRequest& request, std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    Entry& e = entry(request);
    return e.texts.lookUp(text, e.qtMetrics, shapingFont(e)).width;
}

QString QtFontCache::characters(const FontRequest& request, std::string_view text) {
    Entry& e = entry(request);
    return e.texts.lookUp(text, e.qtMetrics, shapingFont(e)).characters;
}

const QtMeasuredTexts::Text& QtFontCache::shaped(const FontRequest& request, std::string_view text) {
    Entry& e = entry(request);
    return e.texts.lookUp(text, e.qtMetrics, shapingFont(e));
}

// Window images draw the glyphs shaped when a text is measured; a device draws the characters.
const QFont* QtFontCache::shapingFont(const Entry& e) const { return device_ == nullptr ? &e.font : nullptr; }

// Looks at the last entry first, then at all of them in turn, and makes the font only when no
// request is equal. Entries are not removed, so lastUsed_ and the references handed out stay valid
// as long as the cache does.
QtFontCache::Entry& QtFontCache::entry(const FontRequest& request) {
    if (lastUsed_ != nullptr && lastUsed_->request == request) {
        return *lastUsed_;
    }
    for (Entry& e : entries_) {
        if (e.request == request) {
            lastUsed_ = &e;
            return e;
        }
    }
    SizedFont made = makeFont(request);
    QFontMetrics qtMetrics = measure(made.font);
    lastUsed_ = &entries_.emplace_back(
        Entry{request, made.font, qtMetrics, MetricsOf(qtMetrics, made.emSize), QtMeasuredTexts{}});
    return *lastUsed_;
}

QFontMetrics QtFontCache::measure(const QFont& font) const {
    return device_ != nullptr ? QFontMetrics(font, device_) : QFontMetrics(font);
}

int QtFontCache::desktopPixelSize() const {
    const QFont desktop = QGuiApplication::font();
    if (desktop.pixelSize() > 0) {
        return desktop.pixelSize();
    }
    // pixelSize() is -1 for a font sized in points, so the size is converted: 10 points at 96 dpi
    // are 13.33, rounded to 13 pixels.
    return ClampPixelSize(std::lround(desktop.pointSizeF() * dpi_ / 72.0));
}

// The pixel size whose ascent + descent comes closest to the cell height asked for.
int QtFontCache::pixelSizeForCellHeight(QFont font, int cellHeight) const {
    // Resizes the by-value copy of the font; the caller's font keeps its size.
    auto cellAt = [&](int pixelSize) {
        font.setPixelSize(pixelSize);
        return CellHeightOf(measure(font));
    };
    const int atCell = cellAt(ClampPixelSize(cellHeight));
    // Cell height grows nearly in step with pixel size, so one measurement scales to a guess. For
    // a cell of 16 whose font measures 19 at 16 pixels, 16 * 16 / 19 gives 13, and sizes 11 to 15
    // are then tried because rounded metrics can be off by a pixel.
    const int guess =
        atCell > 0 ? ClampPixelSize(std::lround(static_cast<double>(cellHeight) * cellHeight / atCell)) : 1;
    int best = guess;
    int bestError = std::numeric_limits<int>::max();
    for (int candidate = std::max(1, guess - 2); candidate <= std::min(kMaxPixelSize, guess + 2); ++candidate) {
        const int error = std::abs(cellAt(candidate) - cellHeight);
        // Strictly less, so of two sizes equally close the smaller wins.
        if (error < bestError) {
            best = candidate;
            bestError = error;
        }
    }
    return best;
}

QtFontCache::SizedFont QtFontCache::makeFont(const FontRequest& request) const {
    // The desktop font ignores the request's other fields, height and weight included.
    if (request.systemFont) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(desktopPixelSize());
        return {font, font.pixelSize()};
    }
    const QFont::StyleHint hint = StyleHintOf(request.pitchAndFamily);
    QFont font(request.face.empty() ? GenericFamilyOf(hint) : DecodeCp1252(request.face));
    font.setStyleHint(hint);
    font.setFixedPitch((request.pitchAndFamily & 0x03) == kFixedPitch);
    font.setWeight(static_cast<QFont::Weight>(request.weight <= 0 ? 400 : std::clamp(request.weight, 1, 1000)));
    font.setItalic(request.italic);
    font.setUnderline(request.underline);
    font.setStrikeOut(request.strikeOut);

    // Positive heights mean the whole cell, negative ones the em itself (-13 gives 13 pixels), and
    // zero the desktop's size. This follows the family, weight and style because the cell search
    // measures the font with them set.
    if (request.height > 0) {
        font.setPixelSize(pixelSizeForCellHeight(font, request.height));
    } else if (request.height < 0) {
        font.setPixelSize(ClampPixelSize(-static_cast<long>(request.height)));
    } else {
        font.setPixelSize(desktopPixelSize());
    }

    // Comes after the size, since the natural width is measured at it: a width of 6 against a
    // natural 8 gives a stretch of 75 percent. A width of zero or less leaves the font's own
    // proportions.
    if (request.width > 0) {
        const int natural = measure(font).averageCharWidth();
        if (natural > 0) {
            font.setStretch(static_cast<int>(std::clamp<long>(std::lround(100.0 * request.width / natural), 1, 4000)));
        }
    }
    return {font, font.pixelSize()};
}

}  // namespace platform::qt
