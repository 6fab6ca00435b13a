// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt back end offscreen, with one class on the tests' logging procedure that paints on request.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/gdi/gdi.h"
#include "platform/qt/windows/window_backend.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"
#include "tests/support/message_log.h"
#include "tests/support/message_pump.h"
#include "tests/support/qt_backend_test.h"

// The entries after the popup's title are its items, up to the one with MF_END. Tests look
// commands up by 10, 101 and 102 and rely on 101 starting checked and 102 greyed.
inline constexpr std::array<MENU_ENTRY, 5> kQtTestMenuEntries = {{
    {MF_POPUP, 0, "&File"},
    {0, 10, "&Open..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_CHECKED, 101, "&Auto"},
    {MF_GRAYED | MF_END, 102, "&2"},
}};
inline constexpr char kQtTestIconSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' height='16' fill='red'/></svg>";
inline constexpr std::array<MENU_RESOURCE, 1> kQtTestMenus = {{{"QtMenu", kQtTestMenuEntries}}};
// The span leaves out the literal's terminating null, hence the - 1. It cannot be constexpr
// because of the reinterpret_cast.
inline const std::array<ICON_RESOURCE, 1> kQtTestIcons = {
    {{"QtIcon", std::span(reinterpret_cast<const uint8_t*>(kQtTestIconSvg), sizeof kQtTestIconSvg - 1)}}};
inline const RESOURCE_TABLE kQtTestResources{kQtTestMenus, {}, kQtTestIcons};

// A paint runs from UpdateWindow through LoggingWindowProc to Paint and on to painter(), so a test
// sets painter() before MakeShownWindow if the first picture matters.
class QtWindowTest : public QtBackendTest {
protected:
    static constexpr const char* kClassName = "QtTestClass";

    void SetUp() override {
        QtBackendTest::SetUp();
        // The resources are registered before LoadIcon looks up the icon by name.
        RegisterResources(&kQtTestResources);
        ResetMessageLog();
        painter() = nullptr;
        SetMessageHandler(&Paint);
        WNDCLASS wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &LoggingWindowProc;
        wc.hIcon = LoadIcon(1, "QtIcon");
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszMenuName = "QtMenu";
        wc.lpszClassName = kClassName;
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    void TearDown() override {
        painter() = nullptr;  // it may hold the finished test's locals
        QtBackendTest::TearDown();
        ResetMessageLog();
    }

    // The 400 by 300 are the whole frame, so the client area is lower by the menu bar.
    // UpdateWindow paints at once, so the first picture is drawn before this returns.
    HWND MakeShownWindow() {
        const HWND hwnd = CreateWindow(kClassName, "Qt test", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 1, nullptr);
        ShowWindow(hwnd, SW_SHOWNORMAL);
        UpdateWindow(hwnd);
        return hwnd;
    }

    // What the paint draws between BeginPaint and EndPaint; unset, it draws nothing.
    static std::function<void(HDC)>& painter() {
        // Paint is a static callback without a fixture object, so the function lives in a static
        // shared by all tests; SetUp and TearDown therefore both clear it.
        static std::function<void(HDC)> draw;
        return draw;
    }

    static LRESULT Paint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
        PAINTSTRUCT paint;
        // BeginPaint and EndPaint run even without a painter, since they validate the window;
        // otherwise WM_PAINT would keep coming.
        const HDC hdc = BeginPaint(hwnd, &paint);
        if (painter()) painter()(hdc);
        EndPaint(hwnd, &paint);
        return 0;
    }
};
