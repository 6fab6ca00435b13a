// SPDX-License-Identifier: GPL-3.0-or-later
// One call that puts the whole headless back end in place for a test, and takes it away again.
#pragma once

#include <memory>

#include "platform/headless/drawing_backend.h"
#include "platform/headless/window_backend.h"

namespace platform::headless {

class HeadlessSession {
public:
    HeadlessSession();
    // Forgets every window, class and message, and uninstalls both back ends.
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Scripted input and the frames' state.
    HeadlessWindows& windows() { return *windows_; }
    // Recorded surfaces and printers.
    HeadlessDrawingBackend& drawing() { return *drawing_; }
    // The drawing log of a window's current client surface; nullptr for no such window.
    std::shared_ptr<DrawingRecord> surfaceLog(HWND hwnd) const { return windows_->surfaceLog(hwnd); }

private:
    std::shared_ptr<HeadlessDrawingBackend> drawing_;
    std::shared_ptr<HeadlessWindows> windows_;
};

// Installs the headless drawing and window back ends on a fresh window system.
std::unique_ptr<HeadlessSession> Install();

}  // namespace platform::headless
