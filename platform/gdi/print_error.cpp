// SPDX-License-Identifier: GPL-3.0-or-later
// Why printing failed, as the drawing back end knows it.
#include "platform/gdi/drawing_backend.h"
#include "platform/gdi/gdi.h"

int16_t GetPrintError() {
    platform::DrawingBackend* backend = platform::CurrentDrawingBackend();
    return backend != nullptr ? static_cast<int16_t>(backend->printFailure()) : PE_NONE;
}
