// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/print/cups/connection.h"

#include <sys/socket.h>

#include <algorithm>

namespace platform::qt {
namespace {
// How long the service may keep silent before keepWaiting is asked again.
constexpr double kSilenceSeconds = 0.05;
}  // namespace

std::unique_ptr<CupsConnection> CupsConnection::Open(KeepWaiting keepWaiting, std::chrono::milliseconds connectLimit) {
    if (LoadCups() == nullptr) return nullptr;
    // The limit is forced into 1 to 2000 ms: 0, as TimeLeft gives for a passed deadline, becomes
    // 1, and 5000 becomes 2000.
    const int limitMs = static_cast<int>(std::clamp(connectLimit, std::chrono::milliseconds(1), kConnectLimit).count());
    http_t* http = Cups().httpConnect2(Cups().cupsServer(), Cups().ippPort(), nullptr, AF_UNSPEC,
                                       Cups().cupsEncryption(), 1, limitMs, nullptr);
    if (http == nullptr) return nullptr;
    return std::unique_ptr<CupsConnection>(new CupsConnection(http, std::move(keepWaiting)));
}

CupsConnection::CupsConnection(http_t* http, KeepWaiting keepWaiting)
    : http_(http), keepWaiting_(std::move(keepWaiting)) {
    // Set only after connecting, so limitMs alone bounds the connect. libcups keeps this pointer,
    // so the object must stay at one address while http_ is open.
    Cups().httpSetTimeout(http_, kSilenceSeconds, &CupsConnection::OnSilence, this);
}

CupsConnection::~CupsConnection() { Cups().httpClose(http_); }

void CupsConnection::setKeepWaiting(KeepWaiting keepWaiting) {
    keepWaiting_ = std::move(keepWaiting);
    // Giving up is sticky: without this reset OnSilence would refuse every later wait and answer
    // would not even try to read.
    gaveUp_ = false;
}

bool CupsConnection::send(ipp_t* request, const char* resource, bool documentFollows) {
    Cups().httpClearFields(http_);
    Cups().httpSetField(http_, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    Cups().httpSetLength(http_, documentFollows ? 0 : Cups().ippLength(request));  // 0: chunked
    if (Cups().httpPost(http_, resource) != 0) return false;
    // ippWrite resumes from the request's state, so idle makes it start at the header.
    Cups().ippSetState(request, IPP_STATE_IDLE);
    // One ippWrite call need not finish the message; the data state means that all attributes are
    // written.
    for (;;) {
        const ipp_state_t state = Cups().ippWrite(http_, request);
        if (state == IPP_STATE_DATA) return true;
        if (state == IPP_STATE_ERROR) return false;
    }
}

std::unique_ptr<ipp_t, void (*)(ipp_t*)> CupsConnection::answer(const char* resource) {
    ipp_t* response = gaveUp_ ? nullptr : Cups().cupsGetResponse(http_, resource);
    // Noted before the status check, so a refusal returns empty here yet counts as answered.
    answered_ = response != nullptr;
    if (response != nullptr && Cups().ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        Cups().ippDelete(response);
        response = nullptr;
    }
    return {response, Cups().ippDelete};
}

int CupsConnection::OnSilence(http_t* /*http*/, void* connection) {
    auto* self = static_cast<CupsConnection*>(connection);
    // For libcups 1 means wait on and 0 means time out. An empty keepWaiting_ counts as a no.
    if (!self->gaveUp_ && self->keepWaiting_ && self->keepWaiting_()) return 1;
    self->gaveUp_ = true;
    return 0;
}

CupsConnection::KeepWaiting WaitAtMost(std::chrono::milliseconds limit) {
    // The deadline is fixed now, so silences share it: with 200 ms, a first silence of 150 leaves
    // 50 for the rest.
    return WaitUntil(std::chrono::steady_clock::now() + limit);
}

CupsConnection::KeepWaiting WaitUntil(std::chrono::steady_clock::time_point deadline) {
    return [deadline] { return std::chrono::steady_clock::now() < deadline; };
}

std::chrono::milliseconds TimeLeft(std::chrono::steady_clock::time_point deadline) {
    // The cast drops fractions, so 0.9 ms left counts as none.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return std::max(left, std::chrono::milliseconds(0));
}

}  // namespace platform::qt
