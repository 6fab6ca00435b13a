// SPDX-License-Identifier: GPL-3.0-or-later
// The "PDF" printer: A4 pages written to the file its port names, 254 dpi (a unit is 0.1 mm).
#pragma once

#include <memory>
#include <string_view>

#include "platform/gdi/print_device.h"

namespace platform::qt {

// Writes through a temporary file beside the port, renamed onto it when the job ends, so no
// partial file ever stands under that name. Empty when the temporary file cannot be created.
std::unique_ptr<PrintDevice> OpenQtPdfPrinter(std::string_view port);

}  // namespace platform::qt
