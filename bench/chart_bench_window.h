// The viewer's main window on the Qt back end (offscreen unless a platform is chosen), its client area
// 1920 x 1080, six fixed generations, the 65,535-person database open with RIN 1 as the root.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/full_database.h"
#include "data/pedigree_table.h"
#include "platform/qt/install.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "platform/user/window_input.h"
#include "resources/resource_table.h"
#include "shell/commands.h"
#include "shell/kinlook.h"
#include "shell/view_state.h"
#include "tests/support/temp_dir.h"

// Made once per process: the benchmark runner calls a benchmark more than once.
inline HWND MakeChartBenchWindow() {
    static const HWND made = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (getenv("XDG_RUNTIME_DIR") == nullptr) {
            static const TempDir runtime;  // private to the user, as Qt wants it
            setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        }
        RegisterResources(KinlookResources());
        platform::qt::Install();
        const HWND hwnd = CreateMainWindow(1, 0);
        ShowWindow(hwnd, SW_SHOWNORMAL);
        // The size the frame's client widget reports when it is made that large.
        platform::ReportResize(hwnd, 1920, 1080);

        std::snprintf(CurrentDirectory, sizeof CurrentDirectory, "%s", FullDatabaseDir().c_str());
        SendMessage(hwnd, WM_COMMAND, kCmdGenerations6, 0);
        TafelOneRIN = 1;
        EmptyTafel();
        UPDATETAFEL(TafelOneRIN);
        Repaint(hwnd);
        return hwnd;
    }();
    return made;
}
