#include "tests/platform/dialogs/dialog_fixture.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

const DIALOG_ITEM kFormItems[] = {
    {"edit", "start", kEditId, 10, 8, 40, 12, kChild | WS_BORDER | WS_TABSTOP},
    {"static", "Label:", kTextId, 4, 10, 20, 8, kChild | SS_CENTER},
    {"listbox", "LISTBOX", kListId, 10, 24, 60, 40, kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY},
    {"BorBtn", "Button", IDOK, 80, 8, 32, 20, kChild | WS_TABSTOP},
    {"BorBtn", "Button", IDCANCEL, 80, 32, 32, 20, kChild | WS_TABSTOP},
    {"BorShade", "", kLineId, 0, 70, 120, 2, kChild | 2},
};
const DIALOG_ITEM kBrokenItems[] = {{"nosuchclass", "", 5, 0, 0, 10, 10, kChild}};

const DIALOG_RESOURCE kDialogs[] = {
    {"FORM", "bordlg", "Form", kDialogStyle, 20, 10, 120, 80, kFormItems},
    {"VISIBLEFORM", "bordlg", "Shown form", kDialogStyle | WS_VISIBLE, 20, 10, 120, 80, kFormItems},
    {"EMPTY", "bordlg", "Empty", kDialogStyle, 0, 0, 40, 20, {}},
    {"BROKEN", "bordlg", "Broken", kDialogStyle, 0, 0, 40, 20, kBrokenItems},
};
const RESOURCE_TABLE kTable{{}, kDialogs, {}};

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

DialogTest::DialogTest()
    : session_(platform::headless::Install()),
      dialogSession_(std::make_unique<platform::headless::HeadlessDialogSession>(session_->windows())) {
    RegisterResources(&kTable);
    handler() = nullptr;
    commands().clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "DialogTestOwner";
    RegisterClass(&wc);
    owner_ = CreateWindow("DialogTestOwner", "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 0, nullptr);
    ShowWindow(owner_, SW_SHOW);
}

DialogTest::~DialogTest() {
    handler() = nullptr;
    dialogSession_.reset();
    session_.reset();
    RegisterResources(nullptr);
}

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
    if (message == WM_COMMAND)
        commands().push_back({wParam, LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))});
    if (handler()) return handler()(dialog, message, wParam, lParam);
    if (message == WM_INITDIALOG) return 1;
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(dialog, static_cast<int16_t>(100 + wParam));
        return 1;
    }
    return 0;
}

void PumpDialogInput(HWND dialog) {
    MSG msg;
    // Bounded: a window that never validates would otherwise hand out WM_PAINT for ever.
    for (int i = 0; i < 1000 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i)
        if (!IsDialogMessage(dialog, &msg)) DispatchMessage(&msg);
}
