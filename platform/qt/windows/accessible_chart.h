// SPDX-License-Identifier: GPL-3.0-or-later
// The client areas and dialog frames as screen readers see them, through Qt's accessibility
// interfaces (AT-SPI on Linux). A main window's client area is a chart whose children are the parts
// the core was told of (platform/user/window_parts.h): its persons and its status line; a dialog's
// frame has the dialog role.
#pragma once

#include <QWidget>

#include "platform/user/window_parts.h"

namespace platform::qt {

// Makes Qt ask here for the interfaces of client areas and frames; once per process is enough.
void InstallAccessibleWindows();

// A new frame and its client area, before they are shown: a dialog's frame takes the dialog role,
// a main window's client area the chart's (an interface Qt made while they were built is dropped).
void ClaimAccessibleFrame(QWidget& frame, QWidget& client, bool dialog);

// The client area's parts are these now; focusMoved: tell screen readers the focused part.
void ShowWindowParts(QWidget& client, const WindowParts& parts, bool focusMoved);

}  // namespace platform::qt
