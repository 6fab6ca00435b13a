// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/install.h"

#include "platform/user/window_system.h"

namespace platform::headless {

// Starts from a cleared window system, so windows from earlier use are gone before the new back
// ends go in.
HeadlessSession::HeadlessSession()
    : drawing_(MakeHeadlessDrawingBackend()), windows_(std::make_shared<HeadlessWindows>()) {
    ResetWindowSystem();
    SetDrawingBackend(drawing_);
    SetWindowBackend(windows_);
}

HeadlessSession::~HeadlessSession() {
    // The reset comes first, while both back ends are still installed for whatever it does to
    // remaining windows.
    ResetWindowSystem();
    SetWindowBackend(nullptr);
    SetDrawingBackend(nullptr);
}

std::unique_ptr<HeadlessSession> Install() { return std::make_unique<HeadlessSession>(); }

}  // namespace platform::headless
