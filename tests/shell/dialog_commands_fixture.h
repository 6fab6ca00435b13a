// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the control back end, in a scratch directory of databases that is the
// working directory while a test runs: "family" and whatever else the test writes beside it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/headless/dialog_backend.h"
#include "platform/user/menu_model.h"
#include "platform/user/user.h"
#include "tests/fixtures/family_database.h"
#include "tests/support/main_window_harness.h"
#include "tests/support/temp_dir.h"

namespace kinlook_test {

class DialogCommandsFixture : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        dialogSession_ = std::make_unique<platform::headless::HeadlessDialogSession>(Windows());
        root_ = scratch_.path();
        WriteFamilyDatabase(root_ / "family");
        WriteDatabases(root_);
        startDirectory_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
        OpenMainWindow();
    }

    void TearDown() override {
        std::filesystem::current_path(startDirectory_);
        dialogSession_.reset();
        MainWindowTest::TearDown();
    }

    // The test's own databases, beside "family" in the scratch directory.
    virtual void WriteDatabases(const std::filesystem::path& root) = 0;

    platform::headless::HeadlessDialogs& Dialogs() { return dialogSession_->dialogs(); }
    bool Grey(UINT id) { return (platform::FindMenuCommand(GetMenu(hwnd_), id)->flags & MF_GRAYED) != 0; }

    std::unique_ptr<platform::headless::HeadlessDialogSession> dialogSession_;
    TempDir scratch_;
    std::filesystem::path root_;
    std::filesystem::path startDirectory_;
};

}  // namespace kinlook_test
