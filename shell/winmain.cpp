// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "resources/resource_names.h"
#include "shell/commands.h"
#include "shell/kinlook.h"
#include "state/view_state.h"

namespace {

// Creates the main window and runs its message loop until the program quits. The class must be
// registered before CreateWindow asks for it by szProgName. WINMAIN shows and paints the window
// before it opens a database named at start, so a directory that cannot be opened still leaves a
// window in which another can be chosen.
BOOL RegisterMainClass(HINSTANCE hInst) {
    WNDCLASS wndclass{};
    // A change of width or height redraws the whole client area, since the chart's layout depends
    // on its size.
    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WINDOWPROC;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInst;
    wndclass.hIcon = LoadIcon(hInst, szAppIconName);
    wndclass.hCursor = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
    wndclass.hbrBackground = GetStockObject(WHITE_BRUSH);
    wndclass.lpszMenuName = szMainMenuName;
    wndclass.lpszClassName = szProgName;
    return RegisterClass(&wndclass);
}

}  // namespace

HWND CreateMainWindow(HINSTANCE hInst, HINSTANCE hPreInst) {
    // Later instances use the class of the first.
    if (hPreInst == 0 && !RegisterMainClass(hInst)) return 0;
    return CreateWindow(szProgName, "Kinlook For Windows", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0,
                        0, hInst, nullptr);
}

int WINMAIN(HINSTANCE hInst, HINSTANCE hPreInst, const char* lpszCmdLine, int16_t nCmdShow) {
    const HWND hwnd = CreateMainWindow(hInst, hPreInst);
    if (hwnd == 0) return 0;
    // A database named on the command line is open before the window first shows: its first title
    // is the database's, and its first paint the chart of it.
    if (lpszCmdLine != nullptr && lpszCmdLine[0] != '\0') OpenDatabaseDirectory(hwnd, lpszCmdLine);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);

    MSG msg{};
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}
