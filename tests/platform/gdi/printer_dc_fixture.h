// SPDX-License-Identifier: GPL-3.0-or-later
// A printer DC on the headless back end's fake printer, 300 dpi unless a test changes it first.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/drawing_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/drawing_backend.h"

class PrinterDcTest : public ::testing::Test {
protected:
    void SetUp() override { backend = platform::headless::InstallHeadlessDrawingBackend(); }
    void TearDown() override {
        if (hdc) DeleteDC(hdc);
        platform::SetDrawingBackend(nullptr);
    }

    HDC OpenPrinter() {
        hdc = CreateDC("PSCRIPT", "Office Printer", "LPT1:", nullptr);
        return hdc;
    }
    platform::DrawingRecord& page() { return backend->lastPrintJob()->page; }

    std::shared_ptr<platform::headless::HeadlessDrawingBackend> backend;
    HDC hdc = 0;
};
