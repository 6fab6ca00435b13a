// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/headless_program.h"

#include "platform/user/user.h"
#include "platform/user/window_input.h"
#include "resources/resource_table.h"
#include "shell/kinlook.h"
#include "tests/support/message_pump.h"

namespace hardening {

// Brings the program up on a headless session and takes it down again. The dialog session is built
// on the session's windows, and the resources are registered before the main window is created.
HeadlessProgram::HeadlessProgram(int width, int height)
    : session_(platform::headless::Install()),
      dialogSession_(std::make_unique<platform::headless::HeadlessDialogSession>(session_->windows())) {
    RegisterResources(KinlookResources());
    hwnd_ = CreateMainWindow(1, 0);
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    if (width >= 0 && height >= 0) {
        platform::ReportResize(hwnd_, width, height);
        UpdateWindow(hwnd_);
    }
}

HeadlessProgram::~HeadlessProgram() {
    // Members would be destroyed only after this body, so explicit resets let the resources go
    // last.
    dialogSession_.reset();
    session_.reset();
    RegisterResources(nullptr);
}

void HeadlessProgram::Pump() { PumpScriptedInput(windows()); }

}  // namespace hardening
