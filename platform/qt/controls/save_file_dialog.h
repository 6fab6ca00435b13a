// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's save-file dialog (the platform's own where the desktop offers one, else Qt's), modal
// to the owner's frame.
#pragma once

#include <optional>
#include <string>

#include "platform/dialogs/dialog_backend.h"

namespace platform::qt {

// The chosen path in the file system's encoding; nothing when the user cancelled.
std::optional<std::string> AskSaveFileName(const SaveFileRequest& request);

}  // namespace platform::qt
