// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt drawing tests share: the application, pixel probes and fonts the page uses. Qt's types
// come through the back end's own headers.
#pragma once

#include <gtest/gtest.h>

#include "platform/gdi/surface.h"
#include "platform/qt/app/application.h"
#include "platform/qt/drawing/window_surface.h"

class QtTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApplication(); }
};

inline bool IsWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

// Darker than mid-grey in every channel: ink of a black or dark text.
inline bool IsDark(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128;
}

inline int CountNonWhite(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += IsWhite(image, x, y) ? 0 : 1;
        }
    }
    return count;
}

inline platform::FontRequest PageFont(int height, const char* face, uint8_t pitchAndFamily) {
    platform::FontRequest font;
    font.systemFont = false;
    font.height = height;
    font.face = face;
    font.pitchAndFamily = pitchAndFamily;
    return font;
}
