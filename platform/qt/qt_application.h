// The process's one Qt application, shared by the drawing back end and the window system.
#pragma once

// Creates the QApplication if none exists yet (QT_QPA_PLATFORM chooses the platform plugin),
// and maps the old face name "Helv" to Liberation Sans. Safe to call any number of times.
void EnsureQtApplication();
// The same with the program's command line, which must live as long as the process: the
// application takes Qt's own options out of it.
void EnsureQtApplication(int& argc, char** argv);
