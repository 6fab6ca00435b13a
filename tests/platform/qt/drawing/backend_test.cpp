// SPDX-License-Identifier: GPL-3.0-or-later
// The back end's choice of surface and printer.
#include "platform/qt/drawing/drawing_backend.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/temp_dir.h"

namespace {
// Each test makes a fresh back end and checks what it hands out: a blank white window image, or a
// printer accepted or refused by driver and name.
class BackendTest : public QtTest {};

TEST_F(BackendTest, ImageSurfacesAreQtImagesAtTheirPixelRatio) {
    auto backend = MakeQtDrawingBackend();
    auto surface = backend->createImageSurface(64, 32, 2.0);
    auto* image = dynamic_cast<platform::qt::QtWindowSurface*>(surface.get());
    // Fatal, since the lines below dereference the result of the cast.
    ASSERT_NE(image, nullptr);
    // 64 x 32 at ratio 2.0 makes 128 x 64 real pixels.
    EXPECT_EQ(image->image().width(), 128);
    EXPECT_EQ(image->image().height(), 64);
    EXPECT_EQ(image->image().devicePixelRatio(), 2.0);
    EXPECT_EQ(CountNonWhite(image->image()), 0);
}

TEST_F(BackendTest, PrintersByDriverAndName) {
    auto backend = MakeQtDrawingBackend();
    TempDir dir;
    const std::string port = dir.pathOf("out.pdf").string();
    EXPECT_TRUE(backend->openPrinter("PDF", "PDF", port));
    EXPECT_FALSE(backend->openPrinter("CUPS", "No Such Printer Here", port));
    EXPECT_FALSE(backend->openPrinter("CUPS", "", port));
}
}  // namespace
