// A printer of the system's print service (CUPS on Linux), through Qt Print Support.
#pragma once

#include <memory>
#include <string_view>

#include "platform/gdi/print_device.h"

namespace platform::qt {

bool QtServicePrinterExists(std::string_view name);

// The page is the printer's printable area in its pixels, at its resolution; the drawing
// is handed to the print service at each page end. Empty when no such printer exists.
std::unique_ptr<PrintDevice> OpenQtServicePrinter(std::string_view name);

}  // namespace platform::qt
