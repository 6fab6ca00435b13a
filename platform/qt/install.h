// Puts the Qt back end in place: the application, the drawing, window and dialog control back ends.
#pragma once

namespace platform::qt {

void Install();

}  // namespace platform::qt
