// SPDX-License-Identifier: GPL-3.0-or-later
// A window image keeps one painter open while a paint draws: its pixels must be those of a surface
// that paints every call with a painter of its own, at every moment the image is read, and a copy
// taken when it was read (what the window shows) must keep exactly the pixels of that moment.
#include <QPainter>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/drawing/draw_ops.h"
#include "platform/qt/drawing/fonts.h"
#include "platform/qt/drawing/window_surface.h"
#include "tests/platform/qt/qt_test_support.h"

namespace platform::qt {
namespace {
constexpr uint32_t kBlack = 0x00000000;
constexpr uint32_t kBlue = 0x00FF0000;
constexpr uint32_t kGrey = 0x00555555;
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr unsigned kBaseline = 24;
constexpr unsigned kBottom = 8;

// Every call on an image of its own with a painter made for it alone.
class OnePainterPerCall final : public Surface {
public:
    OnePainterPerCall(int width, int height, double ratio)
        : width_(width),
          height_(height),
          image_(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
                 QImage::Format_RGB32),
          fonts_(nullptr, 96) {
        image_.fill(Qt::white);
        image_.setDevicePixelRatio(ratio);
    }

    const QImage& image() const { return image_; }

    int width() const override { return width_; }
    int height() const override { return height_; }
    int dpiX() const override { return 96; }
    int dpiY() const override { return 96; }
    FontMetrics fontMetrics(const FontRequest& font) override { return fonts_.metrics(font); }
    int textWidth(const FontRequest& font, std::string_view text) override { return fonts_.textWidth(font, text); }

    void fillRect(DeviceRect rect, uint32_t colorref) override {
        QPainter painter(&image_);
        PaintFill(painter, rect, colorref);
    }
    void drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) override {
        QPainter painter(&image_);
        PaintLine(painter, from, to, penWidth, colorref);
    }
    void drawText(const TextRun& run) override {
        QPainter painter(&image_);
        PaintText(painter, fonts_.font(*run.font), run);
    }

private:
    int width_;
    int height_;
    QImage image_;
    QtFontCache fonts_;
};

const FontRequest kSystemFont;

void Text(Surface& surface, DevicePoint at, unsigned align, const std::string& text, uint32_t color,
          const DeviceRect* clip) {
    surface.drawText(TextRun{at, at, align, text, &kSystemFont, color, clip});
}

// A chart of four generations at 640 x 400, slots 1 to 3 in full and the status line with the banner.
void PaintChart(Surface& s, const std::string& rootName) {
    s.fillRect({0, 0, 640, 400}, kWhite);  // the class brush erases first
    struct Slot {
        int x0, lineY, fromY;
        DeviceRect clip;
        const char* name;
        const char* rin;
    };
    const Slot chartSlots[] = {{5, 191, 191, {7, 175, 161, 368}, rootName.c_str(), " 1"},
                               {162, 127, 191, {164, 111, 318, 241}, "Johann Gottfried M\xFCller", " 2"},
                               {162,
                                254,
                                191,
                                {164, 238, 318, 367},
                                "Anna Maria \x8A"
                                "ebek \x80",
                                " 65535"}};
    for (const Slot& slot : chartSlots) {
        s.drawLine({slot.x0, slot.fromY}, {slot.x0, slot.lineY}, 1, kBlack);
        s.drawLine({slot.x0, slot.lineY}, {slot.x0 + 157, slot.lineY}, 1, kBlack);
        Text(s, {slot.x0 + 2, slot.lineY}, kBaseline, slot.name, kBlue, &slot.clip);
        const int afterName = slot.x0 + 2 + s.textWidth(kSystemFont, slot.name);
        Text(s, {afterName, slot.lineY}, kBaseline, slot.rin, kGrey, &slot.clip);
        for (int k = 1; k <= 4; ++k)
            Text(s, {slot.x0 + 2, slot.lineY + 16 * k}, kBaseline, "12 Mar 1790, Quellenbrock", kBlack, &slot.clip);
    }
    s.drawLine({0, 382}, {640, 382}, 1, kBlack);
    const DeviceRect box{0, 383, 640, 400};
    s.fillRect(box, kWhite);
    Text(s, {3, 399}, kBottom, "Kinlook for Windows by Quellenbrockart", kBlack, &box);
}

// An opaque text in the status box: a fill of part of the image comes first.
void ShowInBox(Surface& s, const std::string& help) {
    const DeviceRect box{0, 383, 640, 400};
    s.fillRect(box, kWhite);
    Text(s, {3, 399}, kBottom, help, kBlack, &box);
}

void ShowHelp(Surface& s, const std::string& help) {
    s.drawLine({0, 382}, {640, 382}, 1, kBlack);
    ShowInBox(s, help);
}

class ImageSurfaceSequenceTest : public QtTest, public ::testing::WithParamInterface<double> {};

TEST_P(ImageSurfaceSequenceTest, EveryReadShowsThePixelsOfOnePainterPerCall) {
    const double ratio = GetParam();
    QtWindowSurface surface(640, 400, ratio);
    OnePainterPerCall reference(640, 400, ratio);
    struct Step {
        std::function<void(Surface&)> draw;
        bool thenRead;
    };
    const Step steps[] = {
        {[](Surface& s) { PaintChart(s, "Quellenbrockart, Friedrich Wilhelm"); }, true},
        {[](Surface& s) { ShowHelp(s, "Allows you to search for a PAF database and open it for viewing"); }, true},
        {[](Surface& s) { ShowInBox(s, "Shows information about the program"); }, true},
        {[](Surface& s) { ShowHelp(s, ""); }, true},
        {[](Surface& s) { PaintChart(s, "Bj\xF6rk, Karin"); }, true},
        {[](Surface& s) {
             s.drawLine({10, 10}, {40, 30}, 1, kBlue);
         },
         false},
        {[](Surface& s) { PaintChart(s, "Quellenbrockart, Friedrich Wilhelm"); }, true},
    };
    QImage shownBefore;  // what the window shows from the read before
    QImage expectedBefore;
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i].draw(surface);
        steps[i].draw(reference);
        if (!steps[i].thenRead) continue;
        const QImage shown = surface.image();
        ASSERT_EQ(shown.size(), reference.image().size());
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        EXPECT_TRUE(shown == reference.image());
        EXPECT_TRUE(shownBefore == expectedBefore) << "a copy read earlier changed";
        shownBefore = shown;
        expectedBefore = reference.image().copy();
    }
    EXPECT_GT(CountNonWhite(surface.image()), 1000);
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, ImageSurfaceSequenceTest, ::testing::Values(1.0, 1.5, 2.0));

}  // namespace
}  // namespace platform::qt
