// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window back end: a QMainWindow for each top-level window of the core.
#pragma once

#include <QWidget>
#include <map>
#include <memory>

#include "platform/qt/app/event_queue.h"
#include "platform/qt/drawing/window_surface.h"
#include "platform/qt/windows/frame.h"
#include "platform/user/window_backend.h"

namespace platform::qt {

class QtWindowBackend final : public WindowBackend {
public:
    QtWindowBackend();
    ~QtWindowBackend() override;

    // nullptr for windows without a frame.
    QtWindowFrame* frame(HWND hwnd) const;

    ScreenArea screen() override;
    ClientSize createFrame(HWND hwnd, const FrameSpec& frameSpec) override;
    void destroyFrame(HWND hwnd) override;
    void showFrame(HWND hwnd, bool visible) override;
    void setFrameTitle(HWND hwnd, std::string_view title) override;
    void setFrameEnabled(HWND hwnd, bool enabled) override;
    void menuChanged(HWND hwnd) override;
    std::shared_ptr<Surface> createClientSurface(HWND hwnd, int width, int height) override;
    void presentSurface(HWND hwnd, Surface& surface) override;
    void showCursor(CursorShape shape) override;
    // Waiting blocks in Qt's event processing until some event arrives.
    void processInput(bool wait) override;
    void windowPartsChanged(HWND hwnd, const WindowParts& parts, bool focusMoved) override;
    void setClipboardText(std::string_view text) override;

private:
    QtEventQueue events_;  // before the frames, which refer to it
    std::map<HWND, std::unique_ptr<QtWindowFrame>> frames_;
    std::map<HWND, std::weak_ptr<QtWindowSurface>> surfaces_;  // the client surface made last for each window
};

// The installed Qt back end's client widget of a window (the parent of a dialog's controls and of
// the save-file dialog); nullptr for none.
QWidget* ClientWidgetOf(HWND hwnd);

}  // namespace platform::qt
