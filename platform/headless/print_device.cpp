// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/print_device.h"

#include <utility>

#include "platform/win_types.h"

namespace platform::headless {

// Acts out a print job from preset results and writes what happens into a shared record. The page
// surface draws straight into record_->page through a pointer that shares ownership of the whole
// record, so record_ must be initialised before page_.
FakePrinter::FakePrinter(FakePrinterSettings settings, std::shared_ptr<PrintJobRecord> record)
    : settings_(settings),
      record_(record ? std::move(record) : std::make_shared<PrintJobRecord>()),
      page_(settings.page, std::shared_ptr<DrawingRecord>(record_, &record_->page)) {}

int FakePrinter::startDoc(std::string_view documentName) {
    record_->calls.push_back(PrinterCall::StartDoc);
    record_->documentName = std::string(documentName);
    return settings_.startDocResult;
}

int FakePrinter::newFrame(const std::function<bool()>& keepGoing) {
    record_->calls.push_back(PrinterCall::NewFrame);
    for (int call = 0; call < settings_.keepGoingCalls; ++call) {
        ++record_->keepGoingCalled;
        if (!keepGoing()) {
            record_->abandoned = true;
            return SP_APPABORT;
        }
    }
    // The exchange leaves an empty page in the same place, where the surface goes on drawing.
    // After a failed or abandoned frame the drawing stays in record_->page instead.
    if (settings_.newFrameResult > 0) record_->framedPages.push_back(std::exchange(record_->page, DrawingRecord{}));
    return settings_.newFrameResult;
}

int FakePrinter::endDoc() {
    record_->calls.push_back(PrinterCall::EndDoc);
    return settings_.endDocResult;
}

}  // namespace platform::headless
