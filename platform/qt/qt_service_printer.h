// SPDX-License-Identifier: GPL-3.0-or-later
// Printers of the system's print service (CUPS), through libcups. Every wait on the service is
// bounded: a service that does not answer within about two seconds counts as no service.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/print_device.h"

namespace platform::qt {

// The name of the service's default printer; empty when there is none or the service is silent.
std::optional<std::string> DefaultServicePrinter();

// A job on the named printer: its page is the printable area of the printer's default paper at
// 254 dpi. Empty when the service knows no such printer or does not answer.
std::unique_ptr<PrintDevice> OpenQtServicePrinter(std::string_view name);

}  // namespace platform::qt
