// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/dialogs/program_dialog_fixture.h"

#include <stdexcept>

#include "resources/resource_table.h"
#include "state/view_state.h"

namespace {
// Gives each dialog test fresh program state and a main window whose procedure leaves every
// message to DefWindowProc. The constructor installs the window system before it registers the
// class and creates the window, and the destructor undoes the setup.
LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}
}  // namespace

ProgramDialogTest::ProgramDialogTest()
    : session_(platform::headless::Install()),
      dialogSession_(std::make_unique<platform::headless::HeadlessDialogSession>(session_->windows())) {
    RegisterResources(KinlookResources());
    TafelOneRIN = 1;
    // This global outlives a test, so a path stored by an earlier one is cleared.
    CurrentDirectory[0] = '\0';
    WNDCLASS wc{};
    wc.lpfnWndProc = MainProc;
    wc.lpszClassName = "DialogTestMain";
    RegisterClass(&wc);
    mainWindow_ =
        CreateWindow("DialogTestMain", "Kinlook For Windows", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, 0, 0, 0, nullptr);
    ShowWindow(mainWindow_, SW_SHOW);
}

ProgramDialogTest::~ProgramDialogTest() {
    // The dialog session was built on the session's windows, so it must go first.
    dialogSession_.reset();
    session_.reset();
    RegisterResources(nullptr);
}

const platform::headless::HeadlessControl& ProgramDialogTest::Shown(uint16_t id) {
    const platform::headless::HeadlessControl* control = dialogs().control(Dialog(), id);
    if (control == nullptr) throw std::logic_error("no control " + std::to_string(id) + " in the newest dialog");
    return *control;
}
