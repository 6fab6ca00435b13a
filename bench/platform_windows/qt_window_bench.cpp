// SPDX-License-Identifier: GPL-3.0-or-later
// The repaint request on the Qt back end offscreen: erasing a 1280 x 800 client image, showing it,
// and the event processing that brings it to the widget.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdlib>

#include "bench/platform_windows/bench_window.h"
#include "platform/qt/app/install.h"
#include "platform/user/window_system.h"

namespace {

void QtRepaintRequest(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::qt::Install();
    const HWND hwnd = MakeBenchWindow();
    MSG msg;
    for (auto _ : state) {
        InvalidateRect(hwnd, nullptr, TRUE);
        SendMessage(hwnd, WM_PAINT, 0, 0);
        PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE);
    }
    platform::ResetWindowSystem();
    QCoreApplication::processEvents();
}
BENCHMARK(QtRepaintRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
