// One posted message through GetMessage and DispatchMessage, and one invalidate-and-paint cycle.
#include <benchmark/benchmark.h>

#include "platform/gdi.h"
#include "platform/headless/install.h"
#include "platform/user.h"

namespace {

LRESULT Paint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    ValidateRect(hwnd, nullptr);
    EndPaint(hwnd, &paint);
    return 0;
}

HWND MakeWindow() {
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &Paint;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "BenchClass";
    RegisterClass(&wc);
    const HWND hwnd = CreateWindow("BenchClass", "", WS_OVERLAPPEDWINDOW, 0, 0, 1280, 800, 0, 0, 1, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    return hwnd;
}

void PostedMessageRoundTrip(benchmark::State& state) {
    const auto session = platform::headless::Install();
    const HWND hwnd = MakeWindow();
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
    const HWND hwnd = MakeWindow();
    for (auto _ : state) {
        InvalidateRect(hwnd, nullptr, TRUE);
        SendMessage(hwnd, WM_PAINT, 0, 0);
    }
}
BENCHMARK(RepaintRequest);

}  // namespace
