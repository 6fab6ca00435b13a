// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dialog_backend.h"

namespace platform {
namespace {
// Keeps the one installed back end in a function-local static; replacing it drops this reference,
// so callers fetch the raw pointer afresh instead of storing it.
std::shared_ptr<ControlBackend>& InstalledBackend() {
    static std::shared_ptr<ControlBackend> backend;
    return backend;
}
}  // namespace

void SetControlBackend(std::shared_ptr<ControlBackend> backend) { InstalledBackend() = std::move(backend); }

ControlBackend* CurrentControlBackend() { return InstalledBackend().get(); }

}  // namespace platform
