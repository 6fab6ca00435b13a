// SPDX-License-Identifier: GPL-3.0-or-later
// A full paint of the main window shown on the display: six generations, all 63 slots filled, the
// client area exactly the size named, Qt back end. Each paint puts the chart of RIN 1 over the chart
// of its father, as the window shows a new chart; the other chart and both tables are made untimed.
#include <benchmark/benchmark.h>

#include "bench/chart_bench_window.h"
#include "data/pedigree_table.h"
#include "shell/commands.h"
#include "state/view_state.h"

namespace {

void FillTableFor(uint16_t root) {
    TafelOneRIN = root;
    EmptyTafel();
    UPDATETAFEL(TafelOneRIN);
}

bool AllSlotsFilled() {
    for (int n = 1; n <= 63; ++n)
        if (TafelIndividual[n].RIN == 0) return false;
    return true;
}

void BM_PaintSixGenerations(benchmark::State& state) {
    const HWND hwnd = ChartBenchWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (hwnd == 0) {
        state.SkipWithError("no main window of that size");
        return;
    }
    const uint16_t root = TafelOneRIN;
    const uint16_t other = TafelIndividual[2].RIN;
    FillTableFor(other);
    const bool otherFilled = AllSlotsFilled();
    FillTableFor(root);
    if (!AllSlotsFilled() || !otherFilled) {
        state.SkipWithError("a slot of six generations is empty");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        FillTableFor(other);
        Repaint(hwnd);
        ShowOnDisplay();
        FillTableFor(root);
        state.ResumeTiming();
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
