// SPDX-License-Identifier: GPL-3.0-or-later
// The Open dialog coming up on the Qt back end (under X when DISPLAY names a display, else
// offscreen) in a directory of 1,000, 10,000 and 100,000 entries: nine in ten data files, one in
// ten subdirectories, and the three database files. Made, listed, sorted, checked for the database,
// shown and painted, then closed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/chart_bench_window.h"
#include "dialogs/dialog_procs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/user.h"
#include "tests/support/temp_dir.h"

namespace {

void Pump() {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
}

void BM_OpenDialogComesUp(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const TempDir tree;
    const auto big = tree.dir("big");
    char name[32];
    for (int i = 0; i < entries; ++i) {
        if (i % 10 == 9) {
            std::snprintf(name, sizeof name, "sub%06d", i);
            tree.dir("big/" + std::string(name));
        } else {
            std::snprintf(name, sizeof name, "P%06d.DAT", i);
            std::ofstream{big / name};
        }
    }
    for (const char* db : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) std::ofstream{big / db};
    const HWND main = BenchMainWindow();
    if (main == 0 || chdir(big.c_str()) != 0) {
        state.SkipWithError("no main window or no directory");
        return;
    }
    for (auto _ : state) {
        const HWND dialog = CreateDialog(0, "OPEN", main, OPENDLGPROC);
        ShowWindow(dialog, SW_SHOWNORMAL);
        Pump();
        if (!IsWindowEnabled(GetDlgItem(dialog, IDOK))) state.SkipWithError("the database was not seen");
        DestroyWindow(dialog);
        Pump();
    }
    if (chdir("/") != 0) state.SkipWithError("cannot leave the directory");
    DestroyBenchWindowAtExit();
}
BENCHMARK(BM_OpenDialogComesUp)->ArgName("entries")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
