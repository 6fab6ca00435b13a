// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/print/service_job.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "platform/qt/print/cups/requests.h"
#include "platform/qt/print/job_cancel.h"
#include "platform/qt/print/print_failure.h"
#include "platform/qt/text/encoding.h"
#include "platform/win_types.h"

namespace platform::qt {
namespace {
constexpr qsizetype kPieceBytes = 4096;
}  // namespace

QtServiceJob::QtServiceJob(std::string printer, const Paper& paper)
    : printer_(std::move(printer)), media_(paper.media), document_(paper) {}

QtServiceJob::~QtServiceJob() {
    if (state_ == State::Sent) cancel();
}

int QtServiceJob::startDoc(std::string_view documentName) {
    if (state_ != State::Open) return SP_ERROR;
    document_.setTitle(DecodeCp1252(documentName));
    state_ = State::Started;
    return 1;
}

int QtServiceJob::newFrame(const std::function<bool()>& keepGoing) {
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
        if (!abandoned_)
            NotePrintFailure(pdf.isEmpty() ? PrintFailure::Refused
                             : connection_ ? FailureOfRequest(*connection_)
                                           : PrintFailure::NoAnswer);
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
    // The end of the document, and the service's answer to it. A job the service holds until it is
    // given a password is one that would never print.
    const std::string resource = PrinterResource(printer_);
    if (Cups().httpWrite2(connection_->http(), "", 0) < 0) {
        NotePrintFailure(PrintFailure::NoAnswer);
        cancel();
        return SP_ERROR;
    }
    const auto answer = connection_->answer(resource.c_str());
    if (!answer) {
        NotePrintFailure(FailureOfRequest(*connection_));
        cancel();
        return SP_ERROR;
    }
    if (Cups().ippContainsString(Cups().ippFindAttribute(answer.get(), "job-state-reasons", IPP_TAG_KEYWORD),
                                 "cups-held-for-authentication")) {
        NotePrintFailure(PrintFailure::Password);
        cancel();
        return SP_ERROR;
    }
    // The document is the service's: the job may print.
    const IppPtr release = JobRequest(IPP_OP_RELEASE_JOB, printer_);
    Cups().ippAddInteger(release.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId_);
    if (!connection_->send(release.get(), resource.c_str(), false) || !connection_->answer(resource.c_str())) {
        NotePrintFailure(FailureOfRequest(*connection_));
        cancel();
        return SP_ERROR;
    }
    connection_.reset();
    jobId_ = 0;
    return 1;
}

bool QtServiceJob::goOn() {
    if (!abandoned_ && keepGoing_ && !keepGoing_()) abandoned_ = true;
    return !abandoned_;
}

bool QtServiceJob::send(const QByteArray& pdf) {
    connection_ = CupsConnection::Open([this] { return goOn(); });
    if (!connection_) return false;
    const std::string resource = PrinterResource(printer_);
    const std::string title = document_.title().toStdString();

    const IppPtr create = JobRequest(IPP_OP_CREATE_JOB, printer_);
    Cups().ippAddString(create.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    // Held until its document has been taken whole: a job whose cancel cannot reach the service
    // (the job abandoned at any moment, or the viewer gone) is never printed.
    Cups().ippAddString(create.get(), IPP_TAG_JOB, IPP_TAG_KEYWORD, "job-hold-until", nullptr, "indefinite");
    // The paper the page is laid on, which may be the user's choice rather than the printer's.
    if (!media_.empty())
        Cups().ippAddString(create.get(), IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, media_.c_str());
    if (!connection_->send(create.get(), resource.c_str(), false)) return false;
    const auto created = connection_->answer(resource.c_str());
    jobId_ = created ? Cups().ippGetInteger(Cups().ippFindAttribute(created.get(), "job-id", IPP_TAG_INTEGER), 0) : 0;
    creationUnanswered_ = !created && connection_->gaveUp();
    if (jobId_ <= 0 || !goOn()) return false;

    const IppPtr document = JobRequest(IPP_OP_SEND_DOCUMENT, printer_);
    Cups().ippAddInteger(document.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId_);
    Cups().ippAddString(document.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, title.c_str());
    Cups().ippAddString(document.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                        CUPS_FORMAT_PDF);
    Cups().ippAddBoolean(document.get(), IPP_TAG_OPERATION, "last-document", 1);
    if (!connection_->send(document.get(), resource.c_str(), true)) return false;
    http_t* http = connection_->http();
    for (qsizetype offset = 0; offset < pdf.size(); offset += kPieceBytes) {
        if (!goOn()) return false;
        const qsizetype piece = std::min(kPieceBytes, pdf.size() - offset);
        if (Cups().cupsWriteRequestData(http, pdf.constData() + offset, static_cast<size_t>(piece)) !=
            HTTP_STATUS_CONTINUE)
            return false;
    }
    return goOn();
}

// Drops the half-sent document with its connection, then cancels the job on a connection of its own,
// away from the window. A job whose creation is still unanswered is cancelled once the service names it.
void QtServiceJob::cancel() {
    if (jobId_ > 0) {
        connection_.reset();
        CancelJobLater(printer_, jobId_);
    } else if (creationUnanswered_) {
        CancelJobOnceCreated(std::move(connection_), printer_);
    }
    connection_.reset();
    jobId_ = 0;
    creationUnanswered_ = false;
}

}  // namespace platform::qt
