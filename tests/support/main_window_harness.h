// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the headless back end, with a fresh view state and table for every test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/install.h"
#include "platform/win_types.h"

namespace kinlook_test {

// Puts the view state, the table and the last layout back to how the program starts.
void ResetProgramState();

// One person in slot n of the table, marked as looked up so that a paint reads no database.
void PutPerson(int n, uint16_t rin, const char* surname, const char* given);
void MarkTableFilled();

// Every drawing call as one readable line, e.g. "line 5,191 -> 162,191 w1 #000000".
std::vector<std::string> Describe(const platform::DrawingRecord& log);

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the main window (its first paint included) with the given client size.
    HWND OpenMainWindow(int width = 640, int height = 400);
    // Empties the window's drawing log and returns it, so that a test sees one paint only.
    platform::DrawingRecord& FreshLog();
    platform::DrawingRecord& Log();
    // Runs the scripted input and dispatches what it posts until nothing is left.
    void Pump();
    // Paints the whole client area now, as the commands do.
    void PaintNow();
    platform::headless::HeadlessWindows& Windows() { return session_->windows(); }

    std::unique_ptr<platform::headless::HeadlessSession> session_;
    HWND hwnd_ = 0;
    bool classRegistered_ = false;
};

}  // namespace kinlook_test
