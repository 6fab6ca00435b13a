// SPDX-License-Identifier: GPL-3.0-or-later
// A printer for tests: it records the job, answers the escapes as a test sets them and,
// while it "spools" a page, asks keepGoing as many times as the test wants.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/print_device.h"
#include "platform/headless/surface.h"

namespace platform::headless {

struct FakePrinterSettings {
    SurfaceGeometry page{2400, 3150, 300, 300};  // 8 x 10.5 inches printable at 300 dpi
    int startDocResult = 1;
    int newFrameResult = 1;
    int endDocResult = 1;
    int keepGoingCalls = 1;  // calls of keepGoing in each newFrame
};

enum class PrinterCall { StartDoc, NewFrame, EndDoc };

// What a test reads about the job; it outlives the printer.
struct PrintJobRecord {
    std::string driver;
    std::string device;
    std::string port;
    std::string documentName;
    std::vector<PrinterCall> calls;
    int keepGoingCalled = 0;
    bool abandoned = false;                  // keepGoing said stop
    std::vector<DrawingRecord> framedPages;  // pages that newFrame handed over in full
    DrawingRecord page;                      // the page being drawn
};

class FakePrinter final : public PrintDevice {
public:
    FakePrinter(FakePrinterSettings settings, std::shared_ptr<PrintJobRecord> record);

    const std::shared_ptr<PrintJobRecord>& record() const { return record_; }

    Surface& page() override { return page_; }
    int startDoc(std::string_view documentName) override;
    // Calls keepGoing up to keepGoingCalls times; its first false abandons the page (SP_APPABORT).
    int newFrame(const std::function<bool()>& keepGoing) override;
    int endDoc() override;

private:
    FakePrinterSettings settings_;
    std::shared_ptr<PrintJobRecord> record_;
    HeadlessSurface page_;
};

}  // namespace platform::headless
