// SPDX-License-Identifier: GPL-3.0-or-later
// A click on an ancestor's name band to the new chart on the display: the table refilled for the new
// root from the 65,535-person database and the chart painted, six generations, the client area
// exactly the size named, Qt back end.
#include <benchmark/benchmark.h>

#include "bench/chart_bench_window.h"
#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "platform/user/user.h"
#include "state/view_state.h"

namespace {

void BM_ClickAncestor(benchmark::State& state) {
    const HWND hwnd = ChartBenchWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (hwnd == 0) {
        state.SkipWithError("no main window of that size");
        return;
    }
    // Each click makes the father the root; the new chart has a father again.
    const RECT& band = rectHitArea[2];
    const LPARAM point = MAKELPARAM(static_cast<uint16_t>(band.left + 10), static_cast<uint16_t>(band.top + 5));
    for (auto _ : state) {
        const uint16_t before = TafelOneRIN;
        SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ShowOnDisplay();
        if (TafelOneRIN == before) state.SkipWithError("the click made no new root");
    }
    state.SetLabel(BenchDisplayName());
    benchmark::DoNotOptimize(TafelIndividual[63].RIN);
}
BENCHMARK(BM_ClickAncestor)
    ->ArgNames({"width", "height"})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

}  // namespace
