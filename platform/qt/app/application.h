// SPDX-License-Identifier: GPL-3.0-or-later
// The process's one Qt application, shared by the drawing back end and the window system, and how the
// process ends when there is no display or the display goes away.
#pragma once

// Creates the QApplication if none exists yet (QT_QPA_PLATFORM chooses the platform plugin),
// and maps the old face name "Helv" to Liberation Sans. Safe to call any number of times.
// Without a usable display (none named, none reachable, no such platform plugin) the process ends
// with one line on standard error and status 1.
void EnsureQtApplication();
// The same with the program's command line, which must live as long as the process: the
// application takes Qt's own options out of it (-platform and -display name the display too).
void EnsureQtApplication(int& argc, char** argv);

// What must go while Qt is still up when the connection to the display is lost: the back ends with
// their windows. The process then ends with one line on standard error and status 1; the static
// destructors never run, since Qt has nothing left to tear them down against. Call it after the back
// ends are installed: it also watches the process's exit(), which Qt calls when it finds the loss.
void SetDisplayLossCleanup(void (*cleanup)());
