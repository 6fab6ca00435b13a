// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/dialogs/dialog_fixture.h"

#include "platform/dialogs/dialogs.h"

namespace {

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

// The window session is installed first because the dialog session is built on its windows. The
// members are initialized in the order of their declaration, which must therefore stay as it is.
DialogTest::DialogTest()
    : session_(platform::headless::Install()),
      dialogSession_(std::make_unique<platform::headless::HeadlessDialogSession>(session_->windows())) {
    RegisterResources(DialogTestResources());
    // The handler and the command list are static and outlive a test object, so what an earlier
    // test left is cleared here.
    handler() = nullptr;
    commands().clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "DialogTestOwner";
    RegisterClass(&wc);
    owner_ = CreateWindow("DialogTestOwner", "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 0, nullptr);
    ShowWindow(owner_, SW_SHOW);
}

// The handler goes first because it may refer to locals of a finished test. The dialog session
// goes before the window session it was built on.
DialogTest::~DialogTest() {
    handler() = nullptr;
    dialogSession_.reset();
    session_.reset();
    RegisterResources(nullptr);
}

// Static because TestDialogProc is a plain callback without a test object to reach its state
// through.
DialogTest::Handler& DialogTest::handler() {
    static Handler h;
    return h;
}

std::vector<Command>& DialogTest::commands() {
    static std::vector<Command> c;
    return c;
}

std::vector<Command> DialogTest::CommandsFrom(WPARAM id) const {
    std::vector<Command> from;
    for (const Command& command : commands())
        if (command.id == id) from.push_back(command);
    return from;
}

BOOL DialogTest::TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded before the handler is asked, so a command is counted whatever the handler answers.
    // The low word of lParam is the control's handle and the high word the notification code.
    if (message == WM_COMMAND)
        commands().push_back({wParam, LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))});
    if (handler()) return handler()(dialog, message, wParam, lParam);
    if (message == WM_INITDIALOG) return 1;
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        // IDOK (1) gives 101 and IDCANCEL (2) gives 102, which a test can tell apart from the -1
        // of a failed dialog.
        EndDialog(dialog, static_cast<int16_t>(100 + wParam));
        return 1;
    }
    return 0;
}
