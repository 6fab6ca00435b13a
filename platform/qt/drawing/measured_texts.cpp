// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing/measured_texts.h"

#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include "platform/qt/text/encoding.h"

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

// The text laid out once: the width that fitting asks for and the glyphs that drawing uses come
// from the same shaping.
QtMeasuredTexts::Text Shape(QString characters, const QFontMetrics& metrics, const QFont* font) {
    QtMeasuredTexts::Text text{std::move(characters), 0, nullptr};
    if (font == nullptr) {
        text.width = text.characters.isEmpty() ? 0 : metrics.horizontalAdvance(text.characters);
        return text;
    }
    auto shaped = std::make_shared<QtMeasuredTexts::Shaped>();
    text.shaped = shaped;
    if (text.characters.isEmpty()) return text;
    if (!PlainLine(text.characters)) {
        text.width = metrics.horizontalAdvance(text.characters);
        shaped->ink = metrics.boundingRect(text.characters);
        return text;
    }
    QTextLayout layout(text.characters, *font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    // Keeps the glyphs of the layout for glyphRuns(), which would shape the text again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (!line.isValid()) {
        text.width = metrics.horizontalAdvance(text.characters);
        shaped->ink = metrics.boundingRect(text.characters);
        return text;
    }
    // The advance of the laid-out line, rounded as the font's own metrics round it.
    text.width = qRound(line.horizontalAdvance());
    shaped->ascent = line.ascent();
    shaped->glyphs = layout.glyphRuns();
    // The glyphs' own outlines, from the baseline-left point: no second shaping to find them.
    QRectF ink;
    for (const QGlyphRun& run : shaped->glyphs) ink |= run.boundingRect();
    shaped->ink = ink.translated(0, -shaped->ascent).toAlignedRect();
    return text;
}

}  // namespace

const QtMeasuredTexts::Text& QtMeasuredTexts::lookUp(std::string_view bytes, const QFontMetrics& metrics,
                                                     const QFont* font) {
    if (const auto found = texts_.find(bytes); found != texts_.end()) {
        byUse_.splice(byUse_.begin(), byUse_, found->second);
        return found->second->second;
    }
    Text text = Shape(DecodeDrawnText(bytes), metrics, font);
    if (texts_.size() >= kMaxTexts) {
        texts_.erase(byUse_.back().first);
        byUse_.pop_back();
    }
    byUse_.emplace_front(std::string(bytes), std::move(text));
    texts_.emplace(byUse_.front().first, byUse_.begin());
    return byUse_.front().second;
}

}  // namespace platform::qt
