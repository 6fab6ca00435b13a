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

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
