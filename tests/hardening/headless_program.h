// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on the headless back end: its resources and its main window, shown (and
// painted from the view state and table as they are) at a chosen client size. For the hardening
// tests and the fuzz targets.
#pragma once

#include <memory>

#include "platform/headless/dialog_backend.h"
#include "platform/headless/install.h"
#include "platform/win_types.h"
#include "tests/support/main_window_harness.h"

namespace hardening {

// The view state, the table and the last layout as the program starts.
using kinlook_test::ResetProgramState;

class HeadlessProgram {
public:
    // A negative width or height: the size the window system chooses.
    explicit HeadlessProgram(int width = 640, int height = 400);
    ~HeadlessProgram();
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    HWND mainWindow() const { return hwnd_; }
    platform::headless::HeadlessSession& session() { return *session_; }
    platform::headless::HeadlessWindows& windows() { return session_->windows(); }
    platform::headless::HeadlessDialogs& dialogs() { return dialogSession_->dialogs(); }

    // Runs the scripted input and dispatches what it posts until nothing is left.
    void Pump();

private:
    std::unique_ptr<platform::headless::HeadlessSession> session_;
    std::unique_ptr<platform::headless::HeadlessDialogSession> dialogSession_;
    HWND hwnd_ = 0;
};

}  // namespace hardening
