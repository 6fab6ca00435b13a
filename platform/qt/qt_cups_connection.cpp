// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_cups_connection.h"

#include <sys/socket.h>

namespace platform::qt {
namespace {
// Bounds the connecting itself, in milliseconds. keepWaiting has no say there: it is hooked up
// only once httpConnect2 has returned a connection.
constexpr int kConnectLimitMs = 2000;
// How long the service may keep silent before keepWaiting is asked again.
constexpr double kSilenceSeconds = 0.05;
}  // namespace

std::unique_ptr<CupsConnection> CupsConnection::Open(KeepWaiting keepWaiting) {
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectLimitMs, nullptr);
    if (http == nullptr) return nullptr;
    return std::unique_ptr<CupsConnection>(new CupsConnection(http, std::move(keepWaiting)));
}

CupsConnection::CupsConnection(http_t* http, KeepWaiting keepWaiting)
    : http_(http), keepWaiting_(std::move(keepWaiting)) {
    // The connection keeps this pointer for OnSilence, so the object must stay at its address
    // until httpClose.
    httpSetTimeout(http_, kSilenceSeconds, &CupsConnection::OnSilence, this);
}

CupsConnection::~CupsConnection() { httpClose(http_); }

void CupsConnection::setKeepWaiting(KeepWaiting keepWaiting) {
    keepWaiting_ = std::move(keepWaiting);
    // Without this a connection that once gave up would stay so: OnSilence would not ask the new
    // function, and answer would read nothing.
    gaveUp_ = false;
}

bool CupsConnection::send(ipp_t* request, const char* resource, bool documentFollows) {
    // Header fields of the previous request on this connection would otherwise go out with this
    // one.
    httpClearFields(http_);
    httpSetField(http_, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http_, documentFollows ? 0 : ippLength(request));  // 0: chunked
    if (httpPost(http_, resource) != 0) return false;
    // ippWrite resumes from the state stored in the request; a request written before would count
    // as finished and send nothing.
    ippSetState(request, IPP_STATE_IDLE);
    // One call may write only part of the message. IPP_STATE_DATA means that all attributes are
    // out, and any document data comes next from the caller.
    for (;;) {
        const ipp_state_t state = ippWrite(http_, request);
        if (state == IPP_STATE_DATA) return true;
        if (state == IPP_STATE_ERROR) return false;
    }
}

std::unique_ptr<ipp_t, void (*)(ipp_t*)> CupsConnection::answer(const char* resource) {
    ipp_t* response = gaveUp_ ? nullptr : cupsGetResponse(http_, resource);
    // IPP_STATUS_OK_EVENTS_COMPLETE is the highest of the success codes, so anything above it is a
    // refusal. The caller gets null for that as well as for silence; gaveUp_ tells the two apart.
    if (response != nullptr && ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        ippDelete(response);
        response = nullptr;
    }
    return {response, &ippDelete};
}

int CupsConnection::OnSilence(http_t* /*http*/, void* connection) {
    auto* self = static_cast<CupsConnection*>(connection);
    // Returning 1 makes libcups wait another silence period, 0 makes the pending transfer fail. An
    // empty keepWaiting_ gives up at the first silence.
    if (!self->gaveUp_ && self->keepWaiting_ && self->keepWaiting_()) return 1;
    self->gaveUp_ = true;
    return 0;
}

CupsConnection::KeepWaiting WaitAtMost(std::chrono::milliseconds limit) {
    // The deadline is fixed here, not at the first wait, so all requests made under the returned
    // function share the one limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    return [deadline] { return std::chrono::steady_clock::now() < deadline; };
}

}  // namespace platform::qt
