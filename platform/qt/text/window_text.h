// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of windows and controls as the user reads them: the file-system names in them
// (platform/dialogs/system_names.h) in the system's encoding, the rest as Windows-1252.
#pragma once

#include <QString>
#include <string_view>

namespace platform::qt {

// Each well-formed UTF-8 sequence as UTF-8, and each byte outside one as Windows-1252 (the five
// bytes the code page leaves undefined as the replacement mark U+FFFD).
QString DecodeSystemName(std::string_view name);

QString DecodeWindowText(std::string_view text);

}  // namespace platform::qt
