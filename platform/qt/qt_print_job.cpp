/*
 * Runs one print job as a one-way sequence from Open through Started to Over. Pages collect in
 * page_, which measures on the target's device, and painting waits for endDoc, which replays them
 * through a single painter and lets the target finish. A refused page, or destruction before the
 * end, discards the target instead.
 */
#include "platform/qt/qt_print_job.h"

#include <QPainter>

#include "platform/qt/cp1252.h"
#include "platform/win_types.h"

namespace platform::qt {

QtPrintJob::QtPrintJob(std::unique_ptr<QtPrintTarget> target)
    : target_(std::move(target)), page_(target_->device()) {}

QtPrintJob::~QtPrintJob() {
    // Over means that the target has already been finished or discarded, so it is not discarded
    // twice.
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
    if (!page_.handOver(keepGoing)) {
        abandon();
        return SP_APPABORT;
    }
    return 1;
}

int QtPrintJob::endDoc() {
    if (state_ != State::Started) {
        return SP_ERROR;
    }
    state_ = State::Over;
    if (page_.pagesHandedOver() == 0) {
        target_->discard();  // nothing to deliver
        return 1;
    }
    const bool delivered = paintAndDeliver();
    page_.clear();
    return delivered ? 1 : SP_ERROR;
}

bool QtPrintJob::paintAndDeliver() {
    QPainter painter;
    if (!painter.begin(&target_->device())) {
        target_->discard();
        return false;
    }
    page_.paintPages(painter, [this] { return target_->startNextPage(); });
    return target_->finish(painter);
}

void QtPrintJob::abandon() {
    state_ = State::Over;
    page_.clear();
    target_->discard();
}

}  // namespace platform::qt
