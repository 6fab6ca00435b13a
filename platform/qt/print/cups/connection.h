// SPDX-License-Identifier: GPL-3.0-or-later
// One connection to the print service that CUPS_SERVER or the client configuration names, through
// libcups. No wait on the service is unbounded: while the service keeps silent, keepWaiting is asked
// a few times a second whether to wait on, and its false ends the wait as a failed request.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/qt/print/cups/library.h"

namespace platform::qt {

class CupsConnection {
public:
    using KeepWaiting = std::function<bool()>;

    // Empty when the service cannot be reached within connectLimit (at most two seconds).
    static std::unique_ptr<CupsConnection> Open(KeepWaiting keepWaiting,
                                                std::chrono::milliseconds connectLimit = kConnectLimit);
    static constexpr std::chrono::milliseconds kConnectLimit{2000};
    ~CupsConnection();

    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    http_t* http() const { return http_; }

    // Sends a request to resource. libcups's own sending waits up to a second for the service's
    // "100 Continue", deaf to keepWaiting; this one asks for none. documentFollows leaves the
    // request open for a document (cupsWriteRequestData, then answer).
    bool send(ipp_t* request, const char* resource, bool documentFollows);
    // The answer to the request sent; empty when the service gave none, or an error.
    std::unique_ptr<ipp_t, void (*)(ipp_t*)> answer(const char* resource);
    // True once a wait ended because keepWaiting said no.
    bool gaveUp() const { return gaveUp_; }
    // True when the last answer came as an IPP response, whatever its status (a refusal too);
    // false when the service gave none (silence, a broken connection, an HTTP error such as 401).
    bool answered() const { return answered_; }
    // A new rule for the waits to come; a request given up on can still be answered after it.
    void setKeepWaiting(KeepWaiting keepWaiting);

private:
    CupsConnection(http_t* http, KeepWaiting keepWaiting);
    static int OnSilence(http_t* http, void* connection);

    http_t* http_;
    KeepWaiting keepWaiting_;
    bool gaveUp_ = false;
    bool answered_ = false;
};

// Waits on the service for at most limit from now, in all.
CupsConnection::KeepWaiting WaitAtMost(std::chrono::milliseconds limit);
// Waits on the service until deadline.
CupsConnection::KeepWaiting WaitUntil(std::chrono::steady_clock::time_point deadline);
// What is left of the time until deadline, none when it has passed.
std::chrono::milliseconds TimeLeft(std::chrono::steady_clock::time_point deadline);

}  // namespace platform::qt
