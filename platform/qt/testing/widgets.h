// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets the installed Qt back ends show for the core's windows, for tests and benchmarks that
// act on them as a user would; nullptr where the window has none or another back end is installed.
#pragma once

#include "platform/win_types.h"

class QWidget;

namespace platform::qt {

class QtWindowFrame;

QtWindowFrame* FrameOf(HWND hwnd);
QWidget* ControlWidgetOf(HWND control);

}  // namespace platform::qt
