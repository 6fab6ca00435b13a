// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/print/service_printer.h"

#include <cstring>

#include "platform/qt/print/cups/connection.h"
#include "platform/qt/print/cups/library.h"
#include "platform/qt/print/pdf_document.h"
#include "platform/qt/print/print_failure.h"
#include "platform/qt/print/service_job.h"

namespace platform::qt {

struct ServiceDest {
    struct Deleter {
        void operator()(cups_dest_t* dest) const { Cups().cupsFreeDests(1, dest); }
    };
    std::unique_ptr<cups_dest_t, Deleter> dest;
};

namespace {
struct DestInfoDeleter {
    void operator()(cups_dinfo_t* info) const { Cups().cupsFreeDestInfo(info); }
};
using DestInfoPtr = std::unique_ptr<cups_dinfo_t, DestInfoDeleter>;

int Member(ipp_t* collection, const char* name) {
    return Cups().ippGetInteger(Cups().ippFindAttribute(collection, name, IPP_TAG_INTEGER), 0);
}

// A paper from its size and margins in hundredths of a millimetre; none when they make no page.
std::optional<Paper> PaperOf(int width, int length, int left, int right, int top, int bottom, std::string media) {
    if (width <= 0 || length <= 0 || left < 0 || right < 0 || top < 0 || bottom < 0 || left + right >= width ||
        top + bottom >= length)
        return std::nullopt;
    const auto mm = [](int hundredths) { return hundredths / 100.0; };
    return Paper{QSizeF(mm(width), mm(length)), QMarginsF(mm(left), mm(top), mm(right), mm(bottom)), std::move(media)};
}

// The paper the destination's "media" option names (the user's lpoptions, or the printer's default
// as libcups reports it), with its printable area as the printer describes it.
std::optional<Paper> OptionPaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    const char* media = Cups().cupsGetOption("media", dest->num_options, dest->options);
    if (media == nullptr || *media == '\0') return std::nullopt;
    cups_size_t size{};
    if (!Cups().cupsGetDestMediaByName(http, dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        // lpoptions may name the paper the old way ("Letter", "A4"): by its standard name then.
        const pwg_media_t* known = Cups().pwgMediaForPPD(media);
        if (known == nullptr) known = Cups().pwgMediaForLegacy(media);
        if (known == nullptr || known->pwg == nullptr ||
            !Cups().cupsGetDestMediaByName(http, dest, info, known->pwg, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            return std::nullopt;
    }
    return PaperOf(size.width, size.length, size.left, size.right, size.top, size.bottom, size.media);
}

// The printer's default paper as its media-col-default gives it.
std::optional<Paper> DefaultPaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    ipp_t* media = Cups().ippGetCollection(Cups().cupsFindDestDefault(http, dest, info, "media-col"), 0);
    ipp_t* size = Cups().ippGetCollection(Cups().ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
    return PaperOf(Member(size, "x-dimension"), Member(size, "y-dimension"), Member(media, "media-left-margin"),
                   Member(media, "media-right-margin"), Member(media, "media-top-margin"),
                   Member(media, "media-bottom-margin"), std::string());
}

// The paper of a job on the printer; A4 to its edges when the service describes none.
Paper JobPaper(http_t* http, cups_dest_t* dest) {
    const DestInfoPtr info(Cups().cupsCopyDestInfo(http, dest));
    if (!info) return A4Paper();
    if (std::optional<Paper> paper = OptionPaper(http, dest, info.get())) return *paper;
    if (std::optional<Paper> paper = DefaultPaper(http, dest, info.get())) return *paper;
    return A4Paper();
}
}  // namespace

ServiceLookup::ServiceLookup() : deadline_(std::chrono::steady_clock::now() + kLimit) {}

ServiceLookup::~ServiceLookup() = default;

bool ServiceLookup::connect() {
    if (!connection_) connection_ = CupsConnection::Open(WaitUntil(deadline_), TimeLeft(deadline_));
    if (!connection_) NotePrintFailure(PrintFailure::NoAnswer);
    return connection_ != nullptr;
}

std::optional<std::string> ServiceLookup::defaultPrinter() {
    dest_.reset();
    if (!connect()) return std::nullopt;
    auto found = std::make_unique<ServiceDest>();
    found->dest.reset(Cups().cupsGetNamedDest(connection_->http(), nullptr, nullptr));
    if (connection_->gaveUp()) {
        NotePrintFailure(PrintFailure::NoAnswer);
        return std::nullopt;
    }
    if (!found->dest || found->dest->name == nullptr || *found->dest->name == '\0') {
        const ipp_status_t status = Cups().cupsLastError();
        NotePrintFailure(status == IPP_STATUS_ERROR_NOT_AUTHENTICATED ||
                                 status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED
                             ? PrintFailure::Password
                             : PrintFailure::NoPrinter);
        return std::nullopt;
    }
    dest_ = std::move(found);
    return std::string(dest_->dest->name);
}

std::unique_ptr<PrintDevice> ServiceLookup::open(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string printer(name);
    // The default printer found a moment ago serves as it is, options and all.
    if (!dest_ || printer != dest_->dest->name) {
        dest_.reset();
        if (!connect()) return nullptr;
        auto found = std::make_unique<ServiceDest>();
        found->dest.reset(Cups().cupsGetNamedDest(connection_->http(), printer.c_str(), nullptr));
        if (!found->dest || connection_->gaveUp()) {
            NotePrintFailure(connection_->gaveUp() ? PrintFailure::NoAnswer : PrintFailure::NoPrinter);
            return nullptr;
        }
        dest_ = std::move(found);
    }
    const Paper paper = JobPaper(connection_->http(), dest_->dest.get());
    if (connection_->gaveUp()) {
        NotePrintFailure(PrintFailure::NoAnswer);
        return nullptr;
    }
    return std::make_unique<QtServiceJob>(printer, paper);
}

}  // namespace platform::qt
