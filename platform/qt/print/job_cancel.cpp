// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/print/job_cancel.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/qt/print/cups/requests.h"

namespace platform::qt {
namespace {
using Clock = std::chrono::steady_clock;

// How long one try waits for the service's answer, and the pauses between tries.
constexpr std::chrono::milliseconds kAnswerLimit{2000};
constexpr std::chrono::milliseconds kFirstPause{100};
constexpr std::chrono::milliseconds kLongestPause{1000};

// The cancels under way. Never destroyed: a thread still trying when the process ends may use it.
struct Pending {
    std::mutex mutex;
    std::condition_variable none;
    int count = 0;
};

Pending& Cancels() {
    static Pending* const pending = new Pending;
    return *pending;
}

void Start(std::function<void()> work) {
    Pending& pending = Cancels();
    {
        const std::lock_guard lock(pending.mutex);
        ++pending.count;
    }
    std::thread([work = std::move(work), &pending] {
        RefusePasswords();  // libcups keeps its password callback for each thread
        work();
        const std::lock_guard lock(pending.mutex);
        if (--pending.count == 0) pending.none.notify_all();
    }).detach();
}

// One try: true once the service answered the cancel, whatever it said (a job already over, or one
// the service will not let this user cancel, is not tried again).
bool TryCancel(const std::string& printer, int jobId, Clock::time_point deadline) {
    const auto connection =
        CupsConnection::Open(WaitUntil(std::min(deadline, Clock::now() + kAnswerLimit)), TimeLeft(deadline));
    if (!connection) return false;
    const std::string resource = PrinterResource(printer);
    const IppPtr cancel = JobRequest(IPP_OP_CANCEL_JOB, printer);
    Cups().ippAddInteger(cancel.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    if (!connection->send(cancel.get(), resource.c_str(), false)) return false;
    const auto answer = connection->answer(resource.c_str());
    const ipp_status_t status = Cups().cupsLastError();
    return answer || connection->answered() || status == IPP_STATUS_ERROR_NOT_AUTHENTICATED ||
           status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
}

void CancelUntil(const std::string& printer, int jobId, Clock::time_point deadline) {
    auto pause = kFirstPause;
    while (!TryCancel(printer, jobId, deadline) && Clock::now() + pause < deadline) {
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
}
}  // namespace

void CancelJobLater(std::string printer, int jobId) {
    if (jobId <= 0 || LoadCups() == nullptr) return;
    const auto deadline = Clock::now() + kCancelRetryLimit;
    Start([printer = std::move(printer), jobId, deadline] { CancelUntil(printer, jobId, deadline); });
}

void CancelJobOnceCreated(std::unique_ptr<CupsConnection> connection, std::string printer) {
    if (!connection) return;
    const auto deadline = Clock::now() + kCancelRetryLimit;
    std::shared_ptr<CupsConnection> waiting(std::move(connection));
    Start([waiting, printer = std::move(printer), deadline] {
        waiting->setKeepWaiting(WaitUntil(deadline));
        const std::string resource = PrinterResource(printer);
        const auto created = waiting->answer(resource.c_str());
        const int jobId =
            created ? Cups().ippGetInteger(Cups().ippFindAttribute(created.get(), "job-id", IPP_TAG_INTEGER), 0) : 0;
        if (jobId > 0) CancelUntil(printer, jobId, deadline);
    });
}

bool AwaitCancels(std::chrono::milliseconds limit) {
    Pending& pending = Cancels();
    std::unique_lock lock(pending.mutex);
    return pending.none.wait_for(lock, limit, [&pending] { return pending.count == 0; });
}

}  // namespace platform::qt
