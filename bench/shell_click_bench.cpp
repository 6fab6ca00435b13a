// A click on an ancestor's name band to the finished new chart: the table refilled for the new root
// from the 65,535-person database and the chart painted, six generations at 1920 x 1080, Qt back end.
#include <benchmark/benchmark.h>

#include "bench/chart_bench_window.h"
#include "chart/chart_layout.h"

namespace {

void BM_ClickAncestor(benchmark::State& state) {
    const HWND hwnd = MakeChartBenchWindow();
    if (hwnd == 0) state.SkipWithError("no main window");
    // Each click makes the father the root; the new chart has a father again.
    const RECT& band = rectHitArea[2];
    const LPARAM point = MAKELPARAM(static_cast<uint16_t>(band.left + 10), static_cast<uint16_t>(band.top + 5));
    for (auto _ : state) {
        const uint16_t before = TafelOneRIN;
        SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, point);
        if (TafelOneRIN == before) state.SkipWithError("the click made no new root");
    }
    benchmark::DoNotOptimize(TafelIndividual[63].RIN);
}
BENCHMARK(BM_ClickAncestor)->Unit(benchmark::kMillisecond);

}  // namespace
