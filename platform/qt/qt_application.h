// The process's one Qt application, shared by the drawing back end and the window system.
#pragma once

// Creates the QApplication if none exists yet (QT_QPA_PLATFORM chooses the platform plugin),
// and maps the old face name "Helv" to Liberation Sans. Safe to call any number of times.
void EnsureQtApplication();
