#include "platform/qt/qt_cups_connection.h"

#include <sys/socket.h>

namespace platform::qt {
namespace {
constexpr int kConnectLimitMs = 2000;
// How long the service may keep silent before keepWaiting is asked again.
constexpr double kSilenceSeconds = 0.05;
}  // namespace

std::unique_ptr<CupsConnection> CupsConnection::Open(KeepWaiting keepWaiting) {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectLimitMs,
                                nullptr);
    if (http == nullptr) return nullptr;
    return std::unique_ptr<CupsConnection>(new CupsConnection(http, std::move(keepWaiting)));
}

CupsConnection::CupsConnection(http_t* http, KeepWaiting keepWaiting)
    : http_(http), keepWaiting_(std::move(keepWaiting)) {
    httpSetTimeout(http_, kSilenceSeconds, &CupsConnection::OnSilence, this);
}

CupsConnection::~CupsConnection() { httpClose(http_); }

int CupsConnection::OnSilence(http_t* /*http*/, void* connection) {
    auto* self = static_cast<CupsConnection*>(connection);
    if (!self->gaveUp_ && self->keepWaiting_ && self->keepWaiting_()) return 1;
    self->gaveUp_ = true;
    return 0;
}

CupsConnection::KeepWaiting WaitAtMost(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    return [deadline] { return std::chrono::steady_clock::now() < deadline; };
}

}  // namespace platform::qt
