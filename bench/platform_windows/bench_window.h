// SPDX-License-Identifier: GPL-3.0-or-later
// The window both benchmarks repaint: 1280 x 800, erased white, painted by validating.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

inline LRESULT BenchPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    ValidateRect(hwnd, nullptr);
    EndPaint(hwnd, &paint);
    return 0;
}

// Shown and painted once, on the back ends installed.
inline HWND MakeBenchWindow() {
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &BenchPaint;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "BenchClass";
    RegisterClass(&wc);
    const HWND hwnd = CreateWindow("BenchClass", "", WS_OVERLAPPEDWINDOW, 0, 0, 1280, 800, 0, 0, 1, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    return hwnd;
}
