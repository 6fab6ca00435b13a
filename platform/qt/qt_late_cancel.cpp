// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_late_cancel.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <chrono>

#include "platform/qt/qt_service_requests.h"

namespace platform::qt {
namespace {
// Once the answer has begun to come, the rest of it may take this long.
constexpr std::chrono::milliseconds kAnswerLimit{2000};

// The event loop calls onAnswer() once, when the socket turns readable; if the application goes
// first, this child goes with it and cancels nothing.
class LateCancel final : public QObject {
public:
    LateCancel(std::unique_ptr<CupsConnection> connection, std::string printer)
        : QObject(QCoreApplication::instance()),
          connection_(std::move(connection)),
          printer_(std::move(printer)),
          notifier_(Cups().httpGetFd(connection_->http()), QSocketNotifier::Read, this) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, this, [this] { onAnswer(); });
    }

private:
    void onAnswer() {
        // Off before the connection is released below, so the notifier never watches a descriptor
        // that is gone.
        notifier_.setEnabled(false);
        connection_->setKeepWaiting(WaitAtMost(kAnswerLimit));
        const std::string resource = PrinterResource(printer_);
        const auto created = connection_->answer(resource.c_str());
        // No answer, or one without a job-id, gives 0, and nothing is cancelled.
        const int jobId =
            created ? Cups().ippGetInteger(Cups().ippFindAttribute(created.get(), "job-id", IPP_TAG_INTEGER), 0) : 0;
        connection_.reset();
        if (jobId > 0) CancelServiceJob(printer_, jobId);
        // Not a plain delete: this runs inside a signal of notifier_, a member.
        deleteLater();
    }

    // Declared before notifier_, whose initializer takes the socket from it.
    std::unique_ptr<CupsConnection> connection_;
    std::string printer_;
    QSocketNotifier notifier_;
};
}  // namespace

void CancelOnceCreated(std::unique_ptr<CupsConnection> connection, std::string printer) {
    // Without an application no event loop would deliver the answer; the connection is dropped on
    // return.
    if (!connection || QCoreApplication::instance() == nullptr) return;
    new LateCancel(std::move(connection), std::move(printer));  // owned by the application; deletes itself
}

}  // namespace platform::qt
