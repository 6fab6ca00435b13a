// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/print/cups/requests.h"

#include "platform/qt/print/cups/connection.h"

namespace platform::qt {

// Addresses a printer in the two forms a request needs: the path it is posted to, and the
// printer-uri inside the IPP message. JobRequest fills in what job requests share; callers add the
// job's own attributes.
std::string PrinterResource(const std::string& printer) { return "/printers/" + printer; }

// libcups must already be loaded: Cups() dereferences LoadCups() unchecked.
IppPtr JobRequest(ipp_op_t operation, const std::string& printer) {
    IppPtr request(Cups().ippNewRequest(operation), Cups().ippDelete);
    char uri[HTTP_MAX_URI];
    Cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", Cups().ippPort(),
                            "/printers/%s", printer.c_str());
    Cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    Cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        Cups().cupsUser());
    return request;
}

}  // namespace platform::qt
