// SPDX-License-Identifier: GPL-3.0-or-later
// A job cancelled before the print service answered its creation: the service may still make it
// when it wakes up. The connection waits on the application's event loop for that answer, and the
// job it names is cancelled then; it never gets a page.
#pragma once

#include <memory>
#include <string>

#include "platform/qt/qt_cups_connection.h"

namespace platform::qt {

void CancelOnceCreated(std::unique_ptr<CupsConnection> connection, std::string printer);

}  // namespace platform::qt
