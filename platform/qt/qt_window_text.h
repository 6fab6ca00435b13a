// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of windows and controls as the user reads them: the file-system names in them
// (platform/dialogs/system_names.h) in the system's encoding, the rest as Windows-1252.
#pragma once

#include <QString>
#include <string_view>

namespace platform::qt {

// UTF-8 where the whole name is valid UTF-8, else byte by byte as Windows-1252.
QString DecodeSystemName(std::string_view name);

QString DecodeWindowText(std::string_view text);

}  // namespace platform::qt
