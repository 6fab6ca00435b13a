// SPDX-License-Identifier: GPL-3.0-or-later
// A headless window system with the control back end, an owner window and test templates.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/headless/dialog_backend.h"
#include "platform/headless/install.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "tests/platform/dialogs/test_templates.h"
#include "tests/support/message_pump.h"

struct Command {
    WPARAM id;
    HWND control;
    uint16_t notification;
};

class DialogTest : public ::testing::Test {
protected:
    using Handler = std::function<BOOL(HWND, UINT, WPARAM, LPARAM)>;

    DialogTest();
    ~DialogTest() override;

    platform::headless::HeadlessWindows& windows() { return session_->windows(); }
    platform::headless::HeadlessDialogs& dialogs() { return dialogSession_->dialogs(); }
    HWND owner() const { return owner_; }

    // The procedure of the test dialogs records every WM_COMMAND and then asks the handler; without a
    // handler it answers 1 to WM_INITDIALOG and ends the dialog on commands 1 and 2 with 100 + the id.
    static BOOL TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static Handler& handler();
    static std::vector<Command>& commands();
    std::vector<Command> CommandsFrom(WPARAM id) const;

private:
    std::unique_ptr<platform::headless::HeadlessSession> session_;
    std::unique_ptr<platform::headless::HeadlessDialogSession> dialogSession_;
    HWND owner_ = 0;
};
