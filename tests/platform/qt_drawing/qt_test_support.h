// What the Qt drawing tests share: the application, pixel probes, fonts the page uses and a
// scratch folder. Qt's types come through the back end's own headers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_image_surface.h"
#include "platform/gdi/surface.h"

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

// A fresh folder, removed with all it holds at the end of the test.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }
    std::vector<std::string> entries() const;  // sorted names, hidden ones included

private:
    std::filesystem::path path_;
};
