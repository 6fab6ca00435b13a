// SPDX-License-Identifier: GPL-3.0-or-later
// The Open dialog coming up in a directory of 9,003 data files and 997 subdirectories: both
// lists filled, sorted, and the check for the three database files.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "dialogs/dialog_procs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/user.h"
#include "tests/hardening/headless_program.h"
#include "tests/support/temp_dir.h"

namespace {

// Builds the directory once, enters it, and then times making the dialog, reading the state of its
// OK button and destroying it. The button's state is only kept from being optimized away, not
// checked. The program state is reset before the headless program is made, and that program
// supplies the dialog's owner window for every pass.
void BM_OpenDialogInTenThousandEntries(benchmark::State& state) {
    const TempDir tree(TempDir::Access::WalkableByAll);
    const auto big = tree.dir("big");
    char name[32];
    for (int i = 0; i < 9000; ++i) {
        std::snprintf(name, sizeof name, "P%05d.DAT", i);
        std::ofstream{big / name};
    }
    for (int i = 0; i < 997; ++i) {
        std::snprintf(name, sizeof name, "sub%04d", i);
        std::filesystem::create_directory(big / name);
    }
    for (const char* db : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) std::ofstream{big / db};
    // There is no return here: after SkipWithError the timed loop makes no passes, but the setup
    // and the final chdir still run.
    if (chdir(big.c_str()) != 0) state.SkipWithError("cannot enter the directory");

    hardening::ResetProgramState();
    hardening::HeadlessProgram program;
    for (auto _ : state) {
        const HWND dialog = CreateDialog(0, "OPEN", program.mainWindow(), OPENDLGPROC);
        benchmark::DoNotOptimize(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
        DestroyWindow(dialog);
    }
    // Leaves the directory before the tree's destructor runs at the end of the function.
    if (chdir("/") != 0) state.SkipWithError("cannot leave the directory");
}
BENCHMARK(BM_OpenDialogInTenThousandEntries)->Unit(benchmark::kMillisecond);

}  // namespace
