// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing half of the Qt back end: window images, the PDF page writer, the print service.
#pragma once

#include <memory>

#include "platform/gdi/drawing_backend.h"

// Makes the process's QApplication if there is none yet.
std::shared_ptr<platform::DrawingBackend> MakeQtDrawingBackend();
