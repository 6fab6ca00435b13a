// The texts one font has measured: each text's width and its decoded characters, so that fitting
// a text to a column and then drawing it shapes it once, and a repaint shapes nothing it has seen.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <QFontMetrics>
#include <QString>

namespace platform::qt {

class QtMeasuredTexts {
public:
    struct Text {
        QString characters;  // the bytes decoded as Windows-1252
        int width = 0;       // horizontalAdvance of the characters in device pixels
    };

    // Beyond the texts of several paints of the largest chart; reaching it empties the cache.
    static constexpr std::size_t kMaxTexts = 8192;

    // The text measured in `metrics`, the font this cache belongs to. The reference holds until
    // the next lookUp.
    const Text& lookUp(std::string_view bytes, const QFontMetrics& metrics);

    std::size_t size() const { return texts_.size(); }

private:
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
    };

    std::unordered_map<std::string, Text, BytesHash, std::equal_to<>> texts_;
};

}  // namespace platform::qt
