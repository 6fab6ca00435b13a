// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdlib.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>

#include "bench/chart_bench_window.h"
#include "data/pedigree_table.h"
#include "platform/qt/app/install.h"
#include "platform/qt/testing/widgets.h"
#include "platform/qt/windows/window_backend.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "resources/resource_table.h"
#include "shell/commands.h"
#include "shell/kinlook.h"
#include "state/view_state.h"
#include "tests/fixtures/full_database.h"
#include "tests/support/temp_dir.h"

namespace {

bool UnderX() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

void PumpCoreMessages() {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
}

// The database open and six generations: every slot of the chart filled.
HWND MadeChartWindow() {
    static const HWND made = [] {
        const HWND hwnd = BenchMainWindow();
        if (hwnd == 0) return hwnd;
        std::snprintf(CurrentDirectory, sizeof CurrentDirectory, "%s", FullDatabaseDir().c_str());
        SendMessage(hwnd, WM_COMMAND, kCmdGenerations6, 0);
        TafelOneRIN = 1;
        EmptyTafel();
        UPDATETAFEL(TafelOneRIN);
        return hwnd;
    }();
    return made;
}

}  // namespace

HWND BenchMainWindow() {
    static const HWND made = [] {
        if (getenv("DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (getenv("XDG_RUNTIME_DIR") == nullptr) {
            static const TempDir runtime;  // private to the user, as Qt wants it
            setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        }
        RegisterResources(KinlookResources());
        platform::qt::Install();
        const HWND hwnd = CreateMainWindow(1, 0);
        if (hwnd == 0) return hwnd;
        ShowWindow(hwnd, SW_SHOWNORMAL);
        UpdateWindow(hwnd);
        return hwnd;
    }();
    return made;
}

HWND ChartBenchWindow(int width, int height) {
    const HWND hwnd = MadeChartWindow();
    QWidget* frame = platform::qt::FrameOf(hwnd);
    QWidget* client = platform::qt::ClientWidgetOf(hwnd);
    if (frame == nullptr || client == nullptr) return 0;
    // The frame grows by what the client lacks: the menu bar keeps its height.
    for (int attempt = 0; attempt < 200 && (client->width() != width || client->height() != height); ++attempt) {
        frame->resize(frame->width() + width - client->width(), frame->height() + height - client->height());
        QCoreApplication::processEvents();
        PumpCoreMessages();
    }
    PumpCoreMessages();
    RECT area{};
    GetClientRect(hwnd, &area);
    if (client->width() != width || client->height() != height || area.right != width || area.bottom != height)
        return 0;
    Repaint(hwnd);
    ShowOnDisplay();
    return hwnd;
}

void ShowOnDisplay() {
    QCoreApplication::processEvents();
    if (!UnderX()) return;
    // A round trip: the display has drawn everything sent before the reply comes.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void DestroyBenchWindowAtExit() {
    // Exit handlers run in the reverse order of their making: one made now runs before the
    // toolkit's own statics that came up while the benchmark ran are torn down.
    std::atexit([] {
        const HWND hwnd = BenchMainWindow();
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    });
}

const char* BenchDisplayName() { return UnderX() ? "X" : "offscreen"; }
