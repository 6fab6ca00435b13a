// SPDX-License-Identifier: GPL-3.0-or-later
// One posted message through GetMessage and DispatchMessage, and one invalidate-and-paint cycle.
#include <benchmark/benchmark.h>

#include "bench/platform_windows/bench_window.h"
#include "platform/headless/install.h"

namespace {

void PostedMessageRoundTrip(benchmark::State& state) {
    const auto session = platform::headless::Install();
    const HWND hwnd = MakeBenchWindow();
    MSG msg;
    for (auto _ : state) {
        PostMessage(hwnd, WM_USER, 1, 2);
        GetMessage(&msg, 0, 0, 0);
        benchmark::DoNotOptimize(DispatchMessage(&msg));
    }
}
BENCHMARK(PostedMessageRoundTrip);

// What every change of the view costs the window system, less the chart's own drawing.
void RepaintRequest(benchmark::State& state) {
    const auto session = platform::headless::Install();
    const HWND hwnd = MakeBenchWindow();
    for (auto _ : state) {
        InvalidateRect(hwnd, nullptr, TRUE);
        SendMessage(hwnd, WM_PAINT, 0, 0);
    }
}
BENCHMARK(RepaintRequest);

}  // namespace
