// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's PNG holds exactly the surface's pixels, whatever the image's shape and content: its rows
// are compressed in strips, one strip or many, a few rows at a time.
#include "platform/qt/images/png.h"

#include <QImage>

#include "platform/qt/drawing/window_surface.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

QImage Decoded(const std::vector<uint8_t>& png) {
    return QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG").convertToFormat(QImage::Format_RGB32);
}

class SurfacePng : public QtTest {};

TEST_F(SurfacePng, DecodesToTheSurfacesPixels) {
    const struct {
        int width;
        int height;
        double ratio;
        bool noise;  // pixels that barely compress: the compressed rows outgrow the room first given them
    } shapes[] = {{1, 1, 1.0, false},     {3, 2, 1.0, false},     {853, 682, 1.0, false}, {40, 1100, 1.0, false},
                  {1920, 65, 1.0, false}, {301, 207, 1.5, false}, {17, 17, 1.0, true},    {640, 480, 1.0, true}};
    for (const auto& shape : shapes) {
        platform::qt::QtWindowSurface surface(shape.width, shape.height, shape.ratio);
        // Colours that change along both axes, so that a row or a strip out of place shows.
        for (int y = 0; y < shape.height; y += 7)
            surface.fillRect({0, y, shape.width, y + 3}, static_cast<uint32_t>(0x00102030 + y * 0x010305));
        uint32_t random = 12345;
        for (int y = 0; shape.noise && y < shape.height; ++y)
            for (int x = 0; x < shape.width; x += 1 + static_cast<int>(random % 3)) {
                random = random * 1103515245u + 12345u;
                surface.fillRect({x, y, x + 1, y + 1}, (random >> 8) & 0xFFFFFFu);
            }
        surface.drawLine({0, 0}, {shape.width, shape.height}, 1, 0x000000FF);
        const std::string text = "Quellenbrockart";
        platform::TextRun run;
        run.origin = {2, 12};
        run.text = text;
        surface.drawText(run);

        const std::vector<uint8_t> png = platform::qt::EncodeSurfacePng(surface);
        ASSERT_FALSE(png.empty()) << shape.width << "x" << shape.height;
        const QImage expected = surface.image().convertToFormat(QImage::Format_RGB32);
        const QImage decoded = Decoded(png);
        ASSERT_EQ(decoded.size(), expected.size()) << shape.width << "x" << shape.height;
        EXPECT_TRUE(decoded == expected) << shape.width << "x" << shape.height << " at " << shape.ratio;
    }
}

TEST_F(SurfacePng, NothingForAnImageThatCannotBe) {
    platform::qt::QtWindowSurface empty(0, 10, 1.0);
    EXPECT_TRUE(platform::qt::EncodeSurfacePng(empty).empty());
}

}  // namespace
