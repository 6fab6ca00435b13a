// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a main window's client area reports to the core, as virtual keys with their modifiers.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "platform/win_types.h"

namespace platform::qt {

struct WindowKey {
    WPARAM virtualKey = 0;
    unsigned modifiers = 0;  // platform::KeyModifier bits
};

// The movement and editing keys, alone or with Shift, Ctrl or Alt; a letter or digit only with Ctrl
// and without Alt, since Alt and a letter open the menus. Nothing for every other key, which Qt keeps.
std::optional<WindowKey> WindowKeyOf(const QKeyEvent& event);

}  // namespace platform::qt
