// SPDX-License-Identifier: GPL-3.0-or-later
// A DC on a 640 x 400 recording surface, released after each test.
#pragma once

#include <gtest/gtest.h>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/surface.h"

class SurfaceDcTest : public ::testing::Test {
protected:
    void SetUp() override {
        hdc = platform::CreateSurfaceDC(surface);
        ASSERT_NE(hdc, 0);
    }
    void TearDown() override { DeleteDC(hdc); }

    platform::DrawingRecord& log() { return surface.record(); }

    platform::headless::HeadlessSurface surface;
    HDC hdc = 0;
};
