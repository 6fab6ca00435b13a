// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resources on a headless window system with the control back end, and a main window
// to own the dialogs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/dialogs/dialogs.h"
#include "platform/headless/dialog_backend.h"
#include "platform/headless/install.h"
#include "platform/user/user.h"

class ProgramDialogTest : public ::testing::Test {
protected:
    ProgramDialogTest();
    ~ProgramDialogTest() override;

    platform::headless::HeadlessWindows& windows() { return session_->windows(); }
    platform::headless::HeadlessDialogs& dialogs() { return dialogSession_->dialogs(); }
    HWND mainWindow() const { return mainWindow_; }

    // What the newest dialog shows in its control `id`.
    const platform::headless::HeadlessControl& Shown(uint16_t id);
    static HWND Dialog() { return platform::headless::HeadlessDialogs::newestDialog(); }
    static bool Enabled(uint16_t id) { return IsWindowEnabled(GetDlgItem(Dialog(), static_cast<int16_t>(id))) != 0; }
    std::string Caption() { return windows().frame(Dialog())->title; }

private:
    std::unique_ptr<platform::headless::HeadlessSession> session_;
    std::unique_ptr<platform::headless::HeadlessDialogSession> dialogSession_;
    HWND mainWindow_ = 0;
};
