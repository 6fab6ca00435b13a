// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the Qt back end in place: the application, the drawing, window and dialog control back ends.
#pragma once

namespace platform::qt {

void Install();
// The same for the program, whose command line the application reads: Qt takes its own options
// (-display, -platform, -style, ...) out of argc and argv.
void Install(int& argc, char** argv);
// Takes the back ends away again, with every frame and widget they hold, while Qt is still up: the
// last thing before the process ends.
void Uninstall();

}  // namespace platform::qt
