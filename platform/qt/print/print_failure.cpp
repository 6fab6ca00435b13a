// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/print/print_failure.h"

namespace platform::qt {
namespace {
PrintFailure lastFailure = PrintFailure::None;  // the window's thread's only
}  // namespace

void ClearPrintFailure() { lastFailure = PrintFailure::None; }

void NotePrintFailure(PrintFailure failure) {
    if (lastFailure == PrintFailure::None) lastFailure = failure;
}

PrintFailure LastPrintFailure() { return lastFailure; }

PrintFailure FailureOfRequest(const CupsConnection& connection) {
    const ipp_status_t status = Cups().cupsLastError();
    // A 401 comes without an IPP answer; libcups then asks for a password, and gets none.
    if (status == IPP_STATUS_ERROR_NOT_AUTHENTICATED || status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED)
        return PrintFailure::Password;
    if (connection.gaveUp() || !connection.answered()) return PrintFailure::NoAnswer;
    return PrintFailure::Refused;
}

}  // namespace platform::qt
