// SPDX-License-Identifier: GPL-3.0-or-later
// Why printing on the print service failed: the first reason noted since the last search for a
// printer began, for the window's thread to report.
#pragma once

#include "platform/gdi/print_device.h"
#include "platform/qt/print/cups/connection.h"

namespace platform::qt {

void ClearPrintFailure();
// Keeps the first failure noted since the last clear: the later ones follow from it.
void NotePrintFailure(PrintFailure failure);
PrintFailure LastPrintFailure();

// The failure a request on the connection stands for when it got no good answer: a password the
// service wants and is never given, no answer, or a refusal.
PrintFailure FailureOfRequest(const CupsConnection& connection);

}  // namespace platform::qt
