// SPDX-License-Identifier: GPL-3.0-or-later
// A headless window system with one registered class whose procedure logs every message it gets.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/headless/install.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"

struct LoggedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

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
        log().clear();
        handler() = nullptr;
        WNDCLASS wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &LoggingProc;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszMenuName = "testmenu";  // resource names match without regard to case
        wc.lpszClassName = kClassName;
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    void TearDown() override {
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

    // Messages of one kind that the procedure got, in order.
    static std::vector<LoggedMessage> Received(UINT message) {
        std::vector<LoggedMessage> found;
        for (const LoggedMessage& entry : log())
            if (entry.message == message) found.push_back(entry);
        return found;
    }

    static std::vector<LoggedMessage>& log() {
        static std::vector<LoggedMessage> messages;
        return messages;
    }

    // What the procedure does besides logging; unset, it leaves everything to DefWindowProc.
    static std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>& handler() {
        static std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> current;
        return current;
    }

    static LRESULT LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        log().push_back({hwnd, message, wParam, lParam});
        if (handler()) return handler()(hwnd, message, wParam, lParam);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }

    std::unique_ptr<platform::headless::HeadlessSession> session;
};
