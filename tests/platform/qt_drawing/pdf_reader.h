// Reads a PDF back with poppler's tools: word boxes, fonts and document info.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;  // points, from the page's top-left corner
};

std::vector<PdfWord> ReadPdfWords(const QString& path);
QString ReadPdfFonts(const QString& path);
QString ReadPdfInfo(const QString& path);

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
