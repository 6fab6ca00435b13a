// Puts the Qt back end in place: the application, the drawing back end and the window back end.
#pragma once

namespace platform::qt {

void Install();

}  // namespace platform::qt
