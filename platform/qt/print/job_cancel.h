// SPDX-License-Identifier: GPL-3.0-or-later
// Cancels of jobs on the print service, each sent on a thread of its own so that the window never
// waits on the service for them. A cancel that cannot go out (no connection, no answer) is tried
// again for a while; a job it never reaches is one whose document never ended, which the service
// drops at its own time limit: it never prints.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/qt/print/cups/connection.h"

namespace platform::qt {

// How long a cancel is tried.
inline constexpr std::chrono::seconds kCancelRetryLimit{60};

void CancelJobLater(std::string printer, int jobId);
// A job whose creation was sent and is not yet answered: the service may still make it. The answer
// is awaited on the connection, and the job it names is cancelled.
void CancelJobOnceCreated(std::unique_ptr<CupsConnection> connection, std::string printer);

// Waits at most limit for the cancels under way to go out; true when none is left.
bool AwaitCancels(std::chrono::milliseconds limit);

}  // namespace platform::qt
