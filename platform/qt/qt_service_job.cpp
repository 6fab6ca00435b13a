/*
 * Prints a page by streaming it to the print service as a PDF. A job moves from Open through
 * Started and Sent to Over: startDoc takes the title, newFrame turns the collected document into
 * bytes and sends them, and endDoc finishes the document so that the job stands. A failed or
 * abandoned send ends in cancel, which drops the connection and asks the service to cancel the
 * job.
 */
#include "platform/qt/qt_service_job.h"

#include <algorithm>
#include <chrono>

#include "platform/qt/cp1252.h"
#include "platform/win_types.h"

namespace platform::qt {
namespace {
constexpr qsizetype kPieceBytes = 4096;
// A cancel is sent at once; the viewer does not wait long on its answer.
constexpr std::chrono::milliseconds kCancelLimit{200};
}  // namespace

QtServiceJob::QtServiceJob(std::string printer, const Paper& paper)
    : printer_(std::move(printer)), document_(paper) {}

QtServiceJob::~QtServiceJob() {
    // Sent means endDoc never finished the document; in the other states no job is left open.
    if (state_ == State::Sent) cancel();
}

int QtServiceJob::startDoc(std::string_view documentName) {
    if (state_ != State::Open) return SP_ERROR;
    document_.setTitle(DecodeCp1252(documentName));
    state_ = State::Started;
    return 1;
}

int QtServiceJob::newFrame(const std::function<bool()>& keepGoing) {
    // A job takes one page: a second call finds Sent and cancels the page already streamed.
    if (state_ != State::Started) {
        if (state_ == State::Sent) cancel();
        state_ = State::Over;
        return SP_ERROR;
    }
    keepGoing_ = keepGoing;
    const bool handed = document_.handOver(keepGoing_);
    const QByteArray pdf = handed ? document_.write() : QByteArray();
    document_.clear();
    if (!handed) abandoned_ = true;
    if (pdf.isEmpty() || !send(pdf)) {
        cancel();
        state_ = State::Over;
        return abandoned_ ? SP_APPABORT : SP_ERROR;
    }
    state_ = State::Sent;
    return 1;
}

int QtServiceJob::endDoc() {
    const State state = state_;
    state_ = State::Over;
    if (state == State::Started) return 1;  // no page: nothing reached the service
    if (state != State::Sent) return SP_ERROR;
    const ipp_status_t status = cupsFinishDocument(connection_->http(), printer_.c_str());
    // IPP numbers its successes up to this status; anything above it is a redirection or an error.
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE || connection_->gaveUp()) {
        cancel();
        return SP_ERROR;
    }
    connection_.reset();
    jobId_ = 0;
    return 1;
}

bool QtServiceJob::goOn() {
    // A refusal sticks: keepGoing_ is not asked again, and newFrame reads abandoned_ to tell
    // SP_APPABORT from SP_ERROR.
    if (!abandoned_ && keepGoing_ && !keepGoing_()) abandoned_ = true;
    return !abandoned_;
}

// On failure the connection and job id stay set, because the caller's cancel needs the id.
bool QtServiceJob::send(const QByteArray& pdf) {
    connection_ = CupsConnection::Open([this] { return goOn(); });
    if (!connection_) return false;
    http_t* http = connection_->http();
    const std::string title = document_.title().toStdString();
    jobId_ = cupsCreateJob(http, printer_.c_str(), title.c_str(), 0, nullptr);
    if (jobId_ <= 0 || !goOn()) return false;
    if (cupsStartDocument(http, printer_.c_str(), jobId_, title.c_str(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return false;
    // 10000 bytes go as 4096, 4096 and 1808, with a chance to stop before each piece.
    for (qsizetype offset = 0; offset < pdf.size(); offset += kPieceBytes) {
        if (!goOn()) return false;
        const qsizetype piece = std::min(kPieceBytes, pdf.size() - offset);
        if (cupsWriteRequestData(http, pdf.constData() + offset, static_cast<size_t>(piece)) != HTTP_STATUS_CONTINUE)
            return false;
    }
    return goOn();
}

// Drops the half-sent document with its connection, then cancels the job on a connection of its own.
void QtServiceJob::cancel() {
    connection_.reset();
    if (jobId_ > 0) {
        if (const auto canceller = CupsConnection::Open(WaitAtMost(kCancelLimit)))
            cupsCancelJob2(canceller->http(), printer_.c_str(), jobId_, 0);
    }
    jobId_ = 0;
}

}  // namespace platform::qt
