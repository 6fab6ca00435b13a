#include "platform/qt/qt_print_job.h"

#include "platform/qt/cp1252.h"
#include "platform/win_types.h"

namespace platform::qt {

QtPrintJob::QtPrintJob(std::unique_ptr<QtPrintTarget> target)
    : target_(std::move(target)), page_(target_->device()) {}

QtPrintJob::~QtPrintJob() {
    if (state_ != State::Over) {
        abandon();
    }
}

int QtPrintJob::startDoc(std::string_view documentName) {
    if (state_ != State::Open) {
        return SP_ERROR;
    }
    target_->setDocumentName(DecodeCp1252(documentName));
    state_ = State::Started;
    return 1;
}

int QtPrintJob::newFrame(const std::function<bool()>& keepGoing) {
    if (state_ != State::Started) {
        return SP_ERROR;
    }
    const bool pageReady = painter_.isActive() ? target_->startNextPage() : painter_.begin(&target_->device());
    if (!pageReady) {
        abandon();
        return SP_ERROR;
    }
    if (!page_.replay(painter_, keepGoing)) {
        abandon();
        return SP_APPABORT;
    }
    page_.clear();
    return 1;
}

int QtPrintJob::endDoc() {
    if (state_ != State::Started) {
        return SP_ERROR;
    }
    state_ = State::Over;
    if (!painter_.isActive()) {
        target_->discard();  // no page was handed over: there is nothing to deliver
        return 1;
    }
    return target_->finish(painter_) ? 1 : SP_ERROR;
}

void QtPrintJob::abandon() {
    state_ = State::Over;
    if (painter_.isActive()) {
        target_->abandon(painter_);
    } else {
        target_->discard();
    }
    page_.clear();
}

}  // namespace platform::qt
