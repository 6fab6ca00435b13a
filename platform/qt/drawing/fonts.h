// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts of one device: the QFont for each FontRequest, its metrics and text widths in device pixels.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <deque>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/qt/drawing/measured_texts.h"

class QPaintDevice;

namespace platform::qt {

class QtFontCache {
public:
    // device: where the text is measured and drawn; nullptr for window images, whose pixels
    // are device-independent. dpi sizes the point-sized desktop font on this device.
    QtFontCache(const QPaintDevice* device, int dpi);
    QtFontCache(const QtFontCache&) = delete;
    QtFontCache& operator=(const QtFontCache&) = delete;

    const QFont& font(const FontRequest& request);
    FontMetrics metrics(const FontRequest& request);
    // Width of single-byte text, decoded as Windows-1252.
    int textWidth(const FontRequest& request, std::string_view text);
    // The text decoded as Windows-1252, remembered with its width in this font.
    QString characters(const FontRequest& request, std::string_view text);
    // The same text with its glyphs (none on a device); the reference holds until the next call.
    const QtMeasuredTexts::Text& shaped(const FontRequest& request, std::string_view text);

private:
    struct Entry {
        FontRequest request;
        QFont font;
        QFontMetrics qtMetrics;
        FontMetrics metrics;
        QtMeasuredTexts texts;
    };

    struct SizedFont {
        QFont font;
        int emSize;
    };

    Entry& entry(const FontRequest& request);
    const QFont* shapingFont(const Entry& e) const;
    QFontMetrics measure(const QFont& font) const;
    int desktopPixelSize() const;
    int pixelSizeForCellHeight(QFont font, int cellHeight) const;
    SizedFont makeFont(const FontRequest& request) const;

    const QPaintDevice* device_;
    int dpi_;
    std::deque<Entry> entries_;  // a deque keeps references stable as fonts are added
    Entry* lastUsed_ = nullptr;  // a device draws in one font for long runs
};

}  // namespace platform::qt
