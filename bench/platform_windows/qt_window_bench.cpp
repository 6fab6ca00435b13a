// The repaint request on the Qt back end offscreen: erasing a 1280 x 800 client image, showing it,
// and the event processing that brings it to the widget.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QCoreApplication>

#include "platform/gdi.h"
#include "platform/qt/install.h"
#include "platform/user.h"
#include "platform/window_system.h"

namespace {

LRESULT Paint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    ValidateRect(hwnd, nullptr);
    EndPaint(hwnd, &paint);
    return 0;
}

void QtRepaintRequest(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::qt::Install();
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &Paint;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "BenchClass";
    RegisterClass(&wc);
    const HWND hwnd = CreateWindow("BenchClass", "", WS_OVERLAPPEDWINDOW, 0, 0, 1280, 800, 0, 0, 1, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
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
