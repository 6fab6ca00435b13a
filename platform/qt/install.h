// Puts the Qt back end in place: the application, the drawing, window and dialog control back ends.
#pragma once

namespace platform::qt {

void Install();
// Takes the back ends away again, with every frame and widget they hold, while Qt is still up: the
// last thing before the process ends.
void Uninstall();

}  // namespace platform::qt
