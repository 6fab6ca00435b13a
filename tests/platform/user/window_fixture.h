// SPDX-License-Identifier: GPL-3.0-or-later
// A headless window system with one registered class whose procedure is the tests' logging one.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/headless/install.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "tests/support/message_log.h"

// The menu of the fixture's class: two popups, a separator, a checked and a grey item.
inline constexpr std::array<MENU_ENTRY, 8> kTestMenuEntries = {{
    {MF_POPUP, 0, "&File"},
    {0, 10, "&Open..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_END, 19, "E&xit"},
    {MF_POPUP | MF_END, 0, "&View"},
    {MF_CHECKED, 101, "&Auto"},
    {MF_GRAYED, 102, "&2"},
    {MF_END, 103, "&3"},
}};
inline constexpr std::array<MENU_RESOURCE, 1> kTestMenus = {{{"TestMenu", kTestMenuEntries}}};
inline const RESOURCE_TABLE kTestResources{kTestMenus, {}, {}};

class WindowTest : public ::testing::Test {
protected:
    static constexpr const char* kClassName = "TestClass";

    void SetUp() override {
        session = platform::headless::Install();
        RegisterResources(&kTestResources);
        ResetMessageLog();
        WNDCLASS wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &LoggingWindowProc;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszMenuName = "testmenu";  // resource names match without regard to case
        wc.lpszClassName = kClassName;
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    void TearDown() override {
        ResetMessageLog();  // a handler may hold the finished test's locals
        session.reset();
        RegisterResources(nullptr);
    }

    // A main window of 640 x 400, not yet shown.
    HWND MakeWindow(DWORD style = WS_OVERLAPPEDWINDOW) {
        return CreateWindow(kClassName, "Test", style, 0, 0, 640, 400, 0, 0, 1, nullptr);
    }

    HWND MakeShownWindow() {
        const HWND hwnd = MakeWindow();
        ShowWindow(hwnd, SW_SHOWNORMAL);
        return hwnd;
    }

    platform::headless::HeadlessWindows& windows() { return session->windows(); }

    std::unique_ptr<platform::headless::HeadlessSession> session;
};
