// The keyboard focus as the back ends see it.
#pragma once

#include "platform/win_types.h"

namespace platform {

// A native widget took the focus (a click, say): the core follows without telling the back end again.
void FocusMovedByUser(HWND hwnd);

}  // namespace platform
