// A full paint of the main window: six generations, all 63 slots filled, 1920 x 1080, Qt back end.
#include <benchmark/benchmark.h>

#include "bench/chart_bench_window.h"

namespace {

void BM_PaintSixGenerations(benchmark::State& state) {
    const HWND hwnd = MakeChartBenchWindow();
    if (hwnd == 0) state.SkipWithError("no main window");
    for (int n = 1; n <= 63; ++n)
        if (TafelIndividual[n].RIN == 0) state.SkipWithError("a slot of six generations is empty");
    for (auto _ : state) Repaint(hwnd);
    benchmark::DoNotOptimize(TafelIndividual[63].DisplayName[0]);
}
BENCHMARK(BM_PaintSixGenerations)->Unit(benchmark::kMillisecond);

}  // namespace
