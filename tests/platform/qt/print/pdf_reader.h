// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a PDF back with poppler's tools: word boxes, fonts and document info.
#pragma once

#include <string>
#include <vector>

struct PdfWord {
    std::string text;
    double xMin, yMin, xMax, yMax;  // points, from the page's top-left corner
};

std::vector<PdfWord> ReadPdfWords(const std::string& path);
std::string ReadPdfFonts(const std::string& path);
std::string ReadPdfInfo(const std::string& path);

// The first page as grey levels, rendered without anti-aliasing.
struct GrayPage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> levels;  // row by row, 0 black to 255 white

    bool dark(int x, int y) const { return levels[static_cast<size_t>(y) * width + x] < 128; }
};
GrayPage RenderPdfPage(const std::string& path, int dpi, const std::string& scratchPrefix);

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
