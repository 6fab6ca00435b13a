// The escapes of one print job on a Qt print target: start, hand over each page, end.
// The pages are painted on the target when the job ends: Qt's print engines cannot take back a
// page once painted, so an abandoned job must never have reached them.
#pragma once

#include <memory>

#include "platform/gdi/print_device.h"
#include "platform/qt/qt_print_page.h"
#include "platform/qt/qt_print_target.h"

namespace platform::qt {

class QtPrintJob final : public PrintDevice {
public:
    explicit QtPrintJob(std::unique_ptr<QtPrintTarget> target);
    ~QtPrintJob() override;  // a job never ended comes out nowhere

    QtPrintJob(const QtPrintJob&) = delete;
    QtPrintJob& operator=(const QtPrintJob&) = delete;

    Surface& page() override { return page_; }

    int startDoc(std::string_view documentName) override;
    int newFrame(const std::function<bool()>& keepGoing) override;
    int endDoc() override;

private:
    enum class State { Open, Started, Over };

    void abandon();
    bool paintAndDeliver();

    std::unique_ptr<QtPrintTarget> target_;
    QtPrintPage page_;
    State state_ = State::Open;
};

}  // namespace platform::qt
