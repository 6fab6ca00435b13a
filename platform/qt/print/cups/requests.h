// SPDX-License-Identifier: GPL-3.0-or-later
// The requests a print job makes of the print service about itself.
#pragma once

#include <memory>
#include <string>

#include "platform/qt/print/cups/library.h"

namespace platform::qt {

using IppPtr = std::unique_ptr<ipp_t, void (*)(ipp_t*)>;

// Where the printer's requests go.
std::string PrinterResource(const std::string& printer);

// A request about a job on the printer, from this user.
IppPtr JobRequest(ipp_op_t operation, const std::string& printer);

}  // namespace platform::qt
