// SPDX-License-Identifier: GPL-3.0-or-later
// Text the user typed into a native widget, as the single bytes the program reads.
#pragma once

#include <QString>
#include <string>

namespace platform::qt {

// Characters the ANSI code page (Windows-1252) cannot show become '?'.
std::string EncodeCp1252(const QString& text);

}  // namespace platform::qt
