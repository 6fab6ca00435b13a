// SPDX-License-Identifier: GPL-3.0-or-later
// Printers of the system's print service (CUPS), through libcups, as libcups gives them to every
// program: the user's own default printer and options (lpoptions) included. Everything a job asks of
// the service before it starts shares one time limit: a service that does not answer within it
// counts as no service.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/print_device.h"

namespace platform::qt {

class CupsConnection;
struct ServiceDest;

class ServiceLookup {
public:
    static constexpr std::chrono::milliseconds kLimit{2000};

    // The time limit starts now.
    ServiceLookup();
    ~ServiceLookup();

    ServiceLookup(const ServiceLookup&) = delete;
    ServiceLookup& operator=(const ServiceLookup&) = delete;

    // The name of the default printer; empty when there is none or the service is silent.
    std::optional<std::string> defaultPrinter();
    // A job on the named printer: its page is the printable area of the paper the user's options
    // or else the printer's defaults name, at 254 dpi. Empty when the service knows no such printer
    // or does not answer in time.
    std::unique_ptr<PrintDevice> open(std::string_view name);
    // True while the time limit lasts.
    bool current() const { return std::chrono::steady_clock::now() < deadline_; }

private:
    bool connect();

    std::chrono::steady_clock::time_point deadline_;
    std::unique_ptr<CupsConnection> connection_;
    std::unique_ptr<ServiceDest> dest_;  // the last printer found
};

}  // namespace platform::qt
