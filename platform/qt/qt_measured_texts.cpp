// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_measured_texts.h"

#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include "platform/qt/cp1252.h"

namespace platform::qt {
namespace {

// Glyph runs come from a text layout, which treats control characters as the painter's single
// line of text does not: texts holding any are drawn from their characters, as before.
bool PlainLine(const QString& characters) {
    for (const QChar c : characters)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return false;
    return true;
}

std::shared_ptr<const QtMeasuredTexts::Shaped> Shape(const QString& characters, const QFontMetrics& metrics,
                                                     const QFont& font) {
    auto shaped = std::make_shared<QtMeasuredTexts::Shaped>();
    // Here glyphs stays empty and only the ink rectangle is filled in.
    if (!PlainLine(characters)) {
        shaped->ink = metrics.boundingRect(characters);
        return shaped;
    }
    QTextLayout layout(characters, font);
    QTextOption option;
    // Without wrapping, the single line created below holds the whole text.
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (!line.isValid()) {
        shaped->ink = metrics.boundingRect(characters);
        return shaped;
    }
    shaped->ascent = line.ascent();
    // The glyph positions count from the top of the line, not from the baseline; the ascent is
    // kept beside them to convert between the two.
    shaped->glyphs = layout.glyphRuns();
    // The glyphs' own outlines, from the baseline-left point: no second shaping to find them.
    QRectF ink;
    // The rectangle starts out null, so the first run's bounds are taken as they are, and a text
    // without glyphs keeps empty ink.
    for (const QGlyphRun& run : shaped->glyphs) ink |= run.boundingRect();
    // Moves the origin from the line's top to its baseline: with an ascent of 12, ink starting at
    // 3 now starts at -9. Fractions are rounded outwards, so no edge of the ink is cut off.
    shaped->ink = ink.translated(0, -shaped->ascent).toAlignedRect();
    return shaped;
}

}  // namespace

// Entries are keyed by the bytes alone, so one object must be used with a single font and its
// metrics; another font would get the first one's widths.
QtMeasuredTexts::Text& QtMeasuredTexts::find(std::string_view bytes, const QFontMetrics& metrics) {
    if (const auto found = texts_.find(bytes); found != texts_.end()) return found->second;
    // A full cache is emptied whole, which ends every reference handed out before. Callers must
    // not hold a returned Text across another lookup.
    if (texts_.size() >= kMaxTexts) texts_.clear();
    QString characters = DecodeCp1252(bytes);
    // Measured before the emplace below, which moves the characters away.
    const int width = characters.isEmpty() ? 0 : metrics.horizontalAdvance(characters);
    return texts_.emplace(std::string(bytes), Text{std::move(characters), width, nullptr}).first->second;
}

const QtMeasuredTexts::Text& QtMeasuredTexts::lookUp(std::string_view bytes, const QFontMetrics& metrics) {
    return find(bytes, metrics);
}

const QtMeasuredTexts::Text& QtMeasuredTexts::lookUpShaped(std::string_view bytes, const QFontMetrics& metrics,
                                                           const QFont& font) {
    Text& text = find(bytes, metrics);
    // Shaping waits until a caller first needs it and is then kept with the entry, so texts that
    // are only measured cost no layout.
    if (text.shaped == nullptr) text.shaped = Shape(text.characters, metrics, font);
    return text;
}

}  // namespace platform::qt
