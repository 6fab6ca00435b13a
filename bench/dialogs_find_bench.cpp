// SPDX-License-Identifier: GPL-3.0-or-later
// The Name and Family dialogs on the Qt back end (under X when DISPLAY names a display, else
// offscreen) over the 65,535-person database with 65,535 marriages: the Name dialog coming up
// right after the database was opened (the index read whole, everyone listed: the first 500 and the
// line about the rest), each further keystroke until its list is shown, and the Family dialog up.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/chart_bench_window.h"
#include "data/database_index.h"
#include "dialogs/dialog_procs.h"
#include "platform/dialogs/dialog_input.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/user.h"
#include "state/view_state.h"
#include "tests/fixtures/full_database.h"

namespace {

constexpr int16_t kNameField = 301;
constexpr int16_t kPersonList = 303;

void Pump() {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
}

HWND ShownDialog(const char* name, DLGPROC proc) {
    const HWND dialog = CreateDialog(0, name, BenchMainWindow(), proc);
    ShowWindow(dialog, SW_SHOWNORMAL);
    Pump();
    ShowOnDisplay();
    return dialog;
}

bool UseFullDatabase(benchmark::State& state) {
    std::strcpy(CurrentDirectory, FullDatabaseDir().c_str());
    if (BenchMainWindow() != 0) return true;
    state.SkipWithError("no main window");
    return false;
}

void BM_NameDialogUpAfterOpening(benchmark::State& state) {
    if (!UseFullDatabase(state)) return;
    for (auto _ : state) {
        ForgetDatabaseIndex();
        const HWND dialog = ShownDialog("FIND_NAME", FINDNAMEDLGPROC);
        if (SendMessage(GetDlgItem(dialog, kPersonList), LB_GETCOUNT, 0, 0L) != 501) state.SkipWithError("not listed");
        state.PauseTiming();
        DestroyWindow(dialog);
        Pump();
        state.ResumeTiming();
    }
    DestroyBenchWindowAtExit();
}
BENCHMARK(BM_NameDialogUpAfterOpening)->Unit(benchmark::kMillisecond);

// The keystrokes of "surname12 given3" and back again, each one the field's new text as a native
// edit reports it, until the list is shown.
void BM_NameDialogKeystroke(benchmark::State& state) {
    if (!UseFullDatabase(state)) return;
    const HWND dialog = ShownDialog("FIND_NAME", FINDNAMEDLGPROC);
    const HWND field = GetDlgItem(dialog, kNameField);
    const std::string typed = "surname12 given3";
    size_t k = 0;
    for (auto _ : state) {
        k = k % typed.size() + 1;
        platform::ReportEditText(field, typed.substr(0, k));
        Pump();
        ShowOnDisplay();
    }
    DestroyWindow(dialog);
    Pump();
    DestroyBenchWindowAtExit();
}
BENCHMARK(BM_NameDialogKeystroke)->Unit(benchmark::kMillisecond);

// arg 1: the first Family dialog after opening, which reads the links whole; 0: a later one.
void BM_FamilyDialogUp(benchmark::State& state) {
    if (!UseFullDatabase(state)) return;
    CurrentPersonIndex();  // the Name dialog's, read before
    uint16_t rin = 1;
    for (auto _ : state) {
        if (state.range(0) != 0) {
            state.PauseTiming();
            ForgetDatabaseIndex();
            CurrentPersonIndex();
            state.ResumeTiming();
        }
        TafelOneRIN = rin;
        const HWND dialog = ShownDialog("FAMILY", FAMILYDLGPROC);
        state.PauseTiming();
        DestroyWindow(dialog);
        Pump();
        rin = static_cast<uint16_t>(rin % 65535 + 1);
        state.ResumeTiming();
    }
    DestroyBenchWindowAtExit();
}
BENCHMARK(BM_FamilyDialogUp)->ArgName("first")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
