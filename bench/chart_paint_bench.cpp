// SPDX-License-Identifier: GPL-3.0-or-later
// A full paint of the main window shown on the display: six generations, all 63 slots filled, the
// client area exactly the size named, Qt back end.
#include <benchmark/benchmark.h>

#include "bench/chart_bench_window.h"
#include "data/pedigree_table.h"
#include "shell/commands.h"

namespace {

void BM_PaintSixGenerations(benchmark::State& state) {
    const HWND hwnd = ChartBenchWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (hwnd == 0) {
        state.SkipWithError("no main window of that size");
        return;
    }
    for (int n = 1; n <= 63; ++n)
        if (TafelIndividual[n].RIN == 0) state.SkipWithError("a slot of six generations is empty");
    for (auto _ : state) {
        Repaint(hwnd);
        ShowOnDisplay();
    }
    state.SetLabel(BenchDisplayName());
    benchmark::DoNotOptimize(TafelIndividual[63].DisplayName[0]);
}
BENCHMARK(BM_PaintSixGenerations)
    ->ArgNames({"width", "height"})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

}  // namespace
