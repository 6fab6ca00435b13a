// A DC on the headless surface, whose system font makes every glyph 8 px wide.
#pragma once

#include <gtest/gtest.h>

#include "platform/device_context.h"
#include "platform/gdi.h"
#include "platform/headless/headless_surface.h"

class MeasuringDcTest : public ::testing::Test {
protected:
    void SetUp() override {
        hdc = platform::CreateSurfaceDC(surface);
        ASSERT_NE(hdc, 0);
    }
    void TearDown() override { DeleteDC(hdc); }

    static constexpr int16_t kGlyph = 8;

    platform::headless::HeadlessSurface surface;
    HDC hdc = 0;
};
