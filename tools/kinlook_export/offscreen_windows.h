// SPDX-License-Identifier: GPL-3.0-or-later
// A window back end without a screen: every top-level window gets the one client size asked for and a
// surface at the given pixel ratio, nothing is shown and no input ever comes.
#pragma once

#include "platform/user/window_backend.h"
#include "tools/kinlook_export/toolkit.h"

class OffscreenWindows final : public platform::WindowBackend {
public:
    OffscreenWindows(int clientWidth, int clientHeight, double devicePixelRatio)
        : clientWidth_(clientWidth), clientHeight_(clientHeight), devicePixelRatio_(devicePixelRatio) {}

    platform::ScreenArea screen() override { return {0, 0, clientWidth_, clientHeight_, devicePixelRatio_}; }
    platform::ClientSize createFrame(HWND, const platform::FrameSpec&) override {
        return {clientWidth_, clientHeight_};
    }
    void destroyFrame(HWND) override {}
    void showFrame(HWND, bool) override {}
    void setFrameTitle(HWND, std::string_view) override {}
    void setFrameEnabled(HWND, bool) override {}
    void menuChanged(HWND) override {}
    std::shared_ptr<platform::Surface> createClientSurface(HWND hwnd, int width, int height) override {
        return MakeToolkitClientSurface(hwnd, width, height, devicePixelRatio_);
    }
    void presentSurface(HWND, platform::Surface&) override {}
    void showCursor(platform::CursorShape) override {}
    void processInput(bool) override {}

private:
    int clientWidth_;
    int clientHeight_;
    double devicePixelRatio_;
};
