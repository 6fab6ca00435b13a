// SPDX-License-Identifier: GPL-3.0-or-later
// The texts one font has measured: each text's width, its decoded characters and its glyphs, all
// from one shaping, so that fitting a text to a column and then drawing it shapes it once, and a
// repaint shapes nothing it has seen.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QRect>
#include <QString>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace platform::qt {

class QtMeasuredTexts {
public:
    // How a text is drawn, shaped once and kept: its glyphs and where their ink lands.
    struct Shaped {
        QList<QGlyphRun> glyphs;  // empty: draw the characters themselves
        qreal ascent = 0;         // the glyphs' baseline below their top
        QRect ink;                // every pixel the glyphs touch, from the baseline-left point
    };

    struct Text {
        QString characters;                    // the bytes decoded as Windows-1252
        int width = 0;                         // horizontalAdvance of the characters in device pixels
        std::shared_ptr<const Shaped> shaped;  // made with the width, unless measured only
    };

    // Beyond the texts of several paints of the largest chart. Once it is reached, each new text
    // takes the place of the one used longest ago, so no paint finds the cache empty.
    static constexpr std::size_t kMaxTexts = 8192;

    QtMeasuredTexts() = default;
    // The index points into the list's nodes: a move keeps them, a copy would not.
    QtMeasuredTexts(const QtMeasuredTexts&) = delete;
    QtMeasuredTexts& operator=(const QtMeasuredTexts&) = delete;
    QtMeasuredTexts(QtMeasuredTexts&&) = default;
    QtMeasuredTexts& operator=(QtMeasuredTexts&&) = default;

    // The text measured in `metrics`, the font this cache belongs to, and shaped for drawing in
    // `font` (nullptr: measured only, for a device that draws the characters themselves). The
    // reference holds until the next lookUp.
    const Text& lookUp(std::string_view bytes, const QFontMetrics& metrics, const QFont* font);

    std::size_t size() const { return texts_.size(); }

private:
    using Entry = std::pair<std::string, Text>;

    std::list<Entry> byUse_;  // the most recently used first; its nodes never move
    std::unordered_map<std::string_view, std::list<Entry>::iterator> texts_;  // keys: byUse_'s strings
};

}  // namespace platform::qt
