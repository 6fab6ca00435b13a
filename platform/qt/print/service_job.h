// SPDX-License-Identifier: GPL-3.0-or-later
// One job on a printer of the print service. The page is recorded while it is drawn; its end writes
// it as a PDF in memory and hands that to the service in pieces, asking keepGoing (the abort
// procedure) between the pieces and whenever the service keeps silent. The job is created held and
// released only once the service has taken its document whole. A job abandoned there, or ended
// without its document end, is cancelled on the service: nothing of it is printed.
#pragma once

#include <QByteArray>
#include <functional>
#include <memory>
#include <string>

#include "platform/gdi/print_device.h"
#include "platform/qt/print/cups/connection.h"
#include "platform/qt/print/pdf_document.h"

namespace platform::qt {

class QtServiceJob final : public PrintDevice {
public:
    QtServiceJob(std::string printer, const Paper& paper);
    ~QtServiceJob() override;

    QtServiceJob(const QtServiceJob&) = delete;
    QtServiceJob& operator=(const QtServiceJob&) = delete;

    Surface& page() override { return document_.page(); }

    int startDoc(std::string_view documentName) override;
    // The service takes one page a job: a second page end fails and cancels the job.
    int newFrame(const std::function<bool()>& keepGoing) override;
    int endDoc() override;

private:
    enum class State { Open, Started, Sent, Over };

    bool send(const QByteArray& pdf);
    bool goOn();
    void cancel();

    std::string printer_;
    std::string media_;
    QtPdfDocument document_;
    State state_ = State::Open;
    std::function<bool()> keepGoing_;
    bool abandoned_ = false;
    std::unique_ptr<CupsConnection> connection_;
    int jobId_ = 0;
    bool creationUnanswered_ = false;  // the job's creation was given up on before the service answered
};

}  // namespace platform::qt
