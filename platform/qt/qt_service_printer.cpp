// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_service_printer.h"

#include <chrono>

#include "platform/qt/qt_cups_connection.h"
#include "platform/qt/qt_cups_library.h"
#include "platform/qt/qt_page_writer.h"
#include "platform/qt/qt_service_job.h"

namespace platform::qt {
namespace {
// The longest the viewer waits on the service before a job's dialog exists.
constexpr std::chrono::milliseconds kLookupLimit{2000};

// cupsFreeDests takes an array with its length; a lookup by name yields a single destination,
// hence the 1.
struct DestDeleter {
    void operator()(cups_dest_t* dest) const { Cups().cupsFreeDests(1, dest); }
};
struct DestInfoDeleter {
    void operator()(cups_dinfo_t* info) const { Cups().cupsFreeDestInfo(info); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;
using DestInfoPtr = std::unique_ptr<cups_dinfo_t, DestInfoDeleter>;

// A missing collection or attribute, or one that is not a plain integer, reads as 0; DefaultPaper
// relies on this instead of checking each pointer.
int Member(ipp_t* collection, const char* name) {
    return Cups().ippGetInteger(Cups().ippFindAttribute(collection, name, IPP_TAG_INTEGER), 0);
}

// The printer's default paper with its printable area, as its media-col-default gives them (in
// hundredths of a millimetre); A4 to its edges when the service gives none.
Paper DefaultPaper(http_t* http, cups_dest_t* dest) {
    const DestInfoPtr info(Cups().cupsCopyDestInfo(http, dest));
    if (!info) return A4Paper();
    // media and size point into data that info owns, so info must outlive the reads below.
    ipp_t* media = Cups().ippGetCollection(Cups().cupsFindDestDefault(http, dest, info.get(), "media-col"), 0);
    ipp_t* size = Cups().ippGetCollection(Cups().ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
    const int width = Member(size, "x-dimension");
    const int length = Member(size, "y-dimension");
    const int left = Member(media, "media-left-margin"), right = Member(media, "media-right-margin");
    const int top = Member(media, "media-top-margin"), bottom = Member(media, "media-bottom-margin");
    // A missing dimension arrives as 0 and leads to A4. A missing margin is also 0 but passes, as
    // printing up to that edge. Margins that together reach the sheet's width or length would
    // leave no printable area, so they are rejected as well.
    if (width <= 0 || length <= 0 || left < 0 || right < 0 || top < 0 || bottom < 0 || left + right >= width ||
        top + bottom >= length)
        return A4Paper();
    // A width of 21000 becomes 210.0 mm. QMarginsF takes its values in the order left, top, right,
    // bottom.
    const auto mm = [](int hundredths) { return hundredths / 100.0; };
    return Paper{QSizeF(mm(width), mm(length)), QMarginsF(mm(left), mm(top), mm(right), mm(bottom))};
}
}  // namespace

std::optional<std::string> DefaultServicePrinter() {
    const auto connection = CupsConnection::Open(WaitAtMost(kLookupLimit));
    if (!connection) return std::nullopt;
    // With neither name nor instance given, libcups looks up the default destination.
    const DestPtr dest(Cups().cupsGetNamedDest(connection->http(), nullptr, nullptr));
    if (!dest || dest->name == nullptr || *dest->name == '\0' || connection->gaveUp()) return std::nullopt;
    return std::string(dest->name);
}

std::unique_ptr<PrintDevice> OpenQtServicePrinter(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string printer(name);
    // Serves the lookup only and closes on return; the job opens its own connection when its page
    // ends.
    const auto connection = CupsConnection::Open(WaitAtMost(kLookupLimit));
    if (!connection) return nullptr;
    const DestPtr dest(Cups().cupsGetNamedDest(connection->http(), printer.c_str(), nullptr));
    if (!dest || connection->gaveUp()) return nullptr;
    const Paper paper = DefaultPaper(connection->http(), dest.get());
    // DefaultPaper also answers A4 when the service falls silent, so the connection is asked again
    // here: otherwise that fallback would pass for the printer's own paper.
    if (connection->gaveUp()) return nullptr;
    return std::make_unique<QtServiceJob>(printer, paper);
}

}  // namespace platform::qt
