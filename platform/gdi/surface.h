// SPDX-License-Identifier: GPL-3.0-or-later
// What a drawing back end offers the platform core: one drawable device in device units.
// The core maps logical units, aligns text and clips; a surface only draws what it is told.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct DevicePoint {
    int x = 0;
    int y = 0;

    bool operator==(const DevicePoint&) const = default;
};

// Half-open: [left, right) x [top, bottom).
struct DeviceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const DeviceRect&) const = default;
};

// A font as CreateFont asks for it, with the height already in device units.
// systemFont marks the device's default font (the desktop's UI font on screens).
struct FontRequest {
    bool systemFont = true;
    int height = 0;  // > 0 cell height, < 0 character height, 0 default
    int width = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint8_t pitchAndFamily = 0;
    std::string face;

    bool operator==(const FontRequest&) const = default;
};

struct FontMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
};

// One text as the program drew it: where the glyphs go, and what the program asked for.
struct TextRun {
    DevicePoint origin;     // baseline-left point of the first glyph, in device units
    DevicePoint reference;  // the point the program passed, in device units
    unsigned align = 0;     // the program's TA_ flags
    std::string_view text;  // single-byte text, shown as Windows-1252
    const FontRequest* font = nullptr;
    uint32_t colorref = 0;
    const DeviceRect* clip = nullptr;  // nullptr: not clipped
};

class Surface {
public:
    virtual ~Surface() = default;

    virtual int width() const = 0;  // device units
    virtual int height() const = 0;
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;

    virtual FontMetrics fontMetrics(const FontRequest& font) = 0;
    // Width of single-byte text (shown as Windows-1252) in device units.
    virtual int textWidth(const FontRequest& font, std::string_view text) = 0;

    virtual void fillRect(DeviceRect rect, uint32_t colorref) = 0;
    // A straight line from `from` towards `to`; the end point itself is not drawn.
    virtual void drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) = 0;
    // Text with its baseline starting at run.origin, cut to run.clip when given.
    virtual void drawText(const TextRun& run) = 0;
};

}  // namespace platform
