// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/window_backend.h"

#include "platform/user/cursor.h"

namespace platform {
namespace {
// Holds the one back end installed for the whole process and passes cursor changes on to it; the
// listener looks the back end up on each call instead of capturing it, so it never keeps a
// replaced one.
std::shared_ptr<WindowBackend>& InstalledBackend() {
    static std::shared_ptr<WindowBackend> backend;
    return backend;
}
}  // namespace

void SetWindowBackend(std::shared_ptr<WindowBackend> backend) {
    InstalledBackend() = std::move(backend);
    if (InstalledBackend() == nullptr) {
        SetCursorListener(nullptr);
        return;
    }
    SetCursorListener([](CursorShape shape) {
        if (WindowBackend* current = CurrentWindowBackend()) current->showCursor(shape);
    });
}

WindowBackend* CurrentWindowBackend() { return InstalledBackend().get(); }

}  // namespace platform
