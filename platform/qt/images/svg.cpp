// SPDX-License-Identifier: GPL-3.0-or-later
// Written directly rather than through QSvgGenerator, which drops the clip of a text: fills and
// straight lines as the cells the PNG fills, texts as SVG text in their faces, sizes and colours,
// each clipped text cut by a clip path of its rectangle.
#include "platform/qt/images/svg.h"

#include <QFontInfo>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/qt/drawing/draw_ops.h"
#include "platform/qt/drawing/recorded_draws.h"
#include "platform/qt/drawing/window_surface.h"
#include "platform/qt/text/encoding.h"

namespace platform::qt {
namespace {

// Turns the recorded draws of a surface into one SVG text. EncodeSurfaceSvg takes a snapshot,
// walks its draws in order and hands each to the SvgWriter method for its kind, which appends
// elements to one shared string. Later elements paint over earlier ones, just as the draws did, so
// the order must stay. Finish closes the tags that the constructor opened and therefore comes
// last.
std::string Color(uint32_t colorref) {
    char text[8];
    // Red sits in the lowest byte, so 0x00FF8000 becomes #0080ff. The seven characters and the
    // terminating null fill the buffer exactly.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
    return text;
}

// Going byte by byte leaves other characters whole, because no byte of a multi-byte UTF-8 sequence
// equals one of these ASCII characters. Apostrophes pass unchanged, so an attribute holding the
// result must be in double quotes.
std::string Escaped(const QString& text) {
    std::string out;
    for (char c : BlankControls(text).toStdString()) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The face, then the generic family a renderer without it takes instead.
std::string FontFamily(const QFont& font, const QFontInfo& face) {
    return Escaped(face.family()) + (font.styleHint() == QFont::Serif ? ", serif" : ", sans-serif");
}

// Right and bottom are exclusive: left 10 and right 15 give width 5. The extra text goes in as it
// stands, so it brings its own leading space, and callers rule out empty rectangles first.
std::string Rect(const DeviceRect& r, const std::string& extra) {
    return "<rect x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) + "\" width=\"" +
           std::to_string(r.right - r.left) + "\" height=\"" + std::to_string(r.bottom - r.top) + "\"" + extra + "/>\n";
}

class SvgWriter {
public:
    SvgWriter(int width, int height) {
        const std::string w = std::to_string(width), h = std::to_string(height);
        // The viewBox equals the size, so one SVG unit is one device-independent pixel and
        // recorded coordinates are written unscaled.
        out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
               "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<title>Pedigree chart</title>\n" +
               // Cells meet edge to edge, as pixels do.
               "<g shape-rendering=\"crispEdges\">\n";
    }

    void Fill(const DeviceRect& r, uint32_t colorref) {
        if (r.right > r.left && r.bottom > r.top) out_ += Rect(r, " fill=\"" + Color(colorref) + "\"");
    }

    void Line(const RecordedLine& d) {
        std::vector<DeviceRect> cells;
        // A line that can be given as cells becomes filled rectangles with the same crisp edges as
        // the fills; any other becomes a stroked line element.
        if (LineCells(d.from, d.to, d.penWidth, cells)) {
            for (const DeviceRect& cell : cells) Fill(cell, d.colorref);
            return;
        }
        out_ += "<line x1=\"" + std::to_string(d.from.x) + "\" y1=\"" + std::to_string(d.from.y) + "\" x2=\"" +
                std::to_string(d.to.x) + "\" y2=\"" + std::to_string(d.to.y) + "\" stroke=\"" + Color(d.colorref) +
                "\" stroke-width=\"" + std::to_string(d.penWidth) + "\"/>\n";
    }

    void Text(const RecordedDraw& d, const RecordedText& text) {
        if (d.characters.isEmpty()) return;
        std::string clip;
        // Set only for a run that came with a clip, which the dereference below relies on. Glyphs
        // well inside their clip had the flag cleared when recorded and get no clip path.
        if (d.clipped) {
            const DeviceRect& area = *text.clip;
            if (area.right <= area.left || area.bottom <= area.top) return;
            // Numbered from c1 upwards, because the text finds its clip path by an id that must be
            // unique in the document.
            const std::string id = "c" + std::to_string(++clips_);
            out_ += "<clipPath id=\"" + id + "\">" + Rect(area, "") + "</clipPath>\n";
            clip = " clip-path=\"url(#" + id + ")\"";
        }
        // QFontInfo describes the face actually matched, so family, size and italics come from it,
        // while weight and decorations come from the requested font.
        const QFontInfo face(d.font);
        std::string decoration;
        if (d.font.underline()) decoration += " underline";
        if (d.font.strikeOut()) decoration += " line-through";
        // Each decoration begins with a space, so substr(1) turns " underline line-through" into
        // "underline line-through". Preserving space keeps runs of blanks from collapsing.
        out_ += "<text x=\"" + std::to_string(text.origin.x) + "\" y=\"" + std::to_string(text.origin.y) +
                "\" font-family=\"" + FontFamily(d.font, face) + "\" font-size=\"" + std::to_string(face.pixelSize()) +
                "\" font-weight=\"" + std::to_string(d.font.weight()) + "\"" +
                (face.italic() ? " font-style=\"italic\"" : "") +
                (decoration.empty() ? "" : " text-decoration=\"" + decoration.substr(1) + "\"") + " fill=\"" +
                Color(text.colorref) + "\"" + clip + " xml:space=\"preserve\">" + Escaped(d.characters) + "</text>\n";
    }

    std::vector<uint8_t> Finish() {
        out_ += "</g>\n</svg>\n";
        return std::vector<uint8_t>(out_.begin(), out_.end());
    }

private:
    std::string out_;
    int clips_ = 0;
};

}  // namespace

std::vector<uint8_t> EncodeSurfaceSvg(const QtWindowSurface& surface) {
    const DrawSnapshot snapshot = surface.snapshot();
    SvgWriter svg(snapshot.width, snapshot.height);
    // Only the first count draws belong to the snapshot, as the surface may append to the shared
    // list later. A missing list gives an SVG without shapes.
    const std::size_t count = snapshot.draws ? std::min(snapshot.count, snapshot.draws->size()) : 0;
    for (std::size_t n = 0; n < count; n++) {
        const RecordedDraw& draw = (*snapshot.draws)[n];
        if (const auto* fill = std::get_if<RecordedFill>(&draw.operation)) svg.Fill(fill->rect, fill->colorref);
        else if (const auto* line = std::get_if<RecordedLine>(&draw.operation)) svg.Line(*line);
        else if (const auto* text = std::get_if<RecordedText>(&draw.operation)) svg.Text(draw, *text);
    }
    return svg.Finish();
}

}  // namespace platform::qt
