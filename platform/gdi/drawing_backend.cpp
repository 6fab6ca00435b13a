// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/drawing_backend.h"

namespace platform {
namespace {
// Keeps the one installed back end, null until SetDrawingBackend runs; replacing it can invalidate
// raw pointers that CurrentDrawingBackend returned earlier.
std::shared_ptr<DrawingBackend>& InstalledBackend() {
    static std::shared_ptr<DrawingBackend> backend;
    return backend;
}
}  // namespace

void SetDrawingBackend(std::shared_ptr<DrawingBackend> backend) { InstalledBackend() = std::move(backend); }

DrawingBackend* CurrentDrawingBackend() { return InstalledBackend().get(); }

}  // namespace platform
