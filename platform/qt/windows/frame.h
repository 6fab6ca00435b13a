// SPDX-License-Identifier: GPL-3.0-or-later
// The native frame of a top-level window: title, icon, menu bar and the client widget.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/qt/app/event_queue.h"
#include "platform/qt/menus/menu_bar.h"
#include "platform/qt/windows/client.h"
#include "platform/user/window_backend.h"

namespace platform::qt {

class QtWindowFrame final : public QMainWindow {
public:
    QtWindowFrame(HWND hwnd, const FrameSpec& frameSpec, QtEventQueue& events);
    ~QtWindowFrame() override;

    HWND owner() const { return owner_; }
    QtWindowClient& client() { return *client_; }
    // nullptr for a frame without a menu bar.
    QtMenuBar* menus() { return menus_.get(); }
    // The client size the frame was laid out for.
    ClientSize clientSize() const;
    // Shows the core's menu states again, and whether the frame may offer to close.
    void syncMenus();
    // Single-byte text shown exactly as given: Windows-1252, with its file-system names in the system's encoding.
    void setLiteralTitle(std::string_view title);
    void showActivated();
    // A dialog frame's owner: the frame stays above it, and while the owner is disabled when the
    // dialog comes up, the dialog is modal to it.
    void setOwnerFrame(QtWindowFrame* ownerFrame) { ownerFrame_ = ownerFrame; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyWindowFlags();
    void applyOwnership();
    // While the frame is disabled, its dialog is shown (again), raised and activated; userTime is
    // the X time of the user's action that asks for it, 0 for the present.
    void bringBackDialog(uint32_t userTime);
    // The dialog this frame owns that is shown; nullptr for none.
    QtWindowFrame* shownDialog() const;
    // Drawing the icon at all its sizes and handing them to the display takes a few milliseconds:
    // the frame gets it once its client has first been drawn, or after kIconLatest at the latest
    // (a frame that is never drawn, or shown minimized).
    void deferIcon(std::span<const uint8_t> svg);
    void applyIcon();

    HWND hwnd_;
    HWND owner_;
    FrameKind kind_;
    QtEventQueue& events_;
    QtWindowClient* client_;  // owned by the frame as its central widget
    std::unique_ptr<QtMenuBar> menus_;
    bool closeOffered_;
    std::span<const uint8_t> iconSvg_;    // the icon still to be set; the resource outlives the frame
    QPointer<QtWindowFrame> ownerFrame_;  // a frame is not owned by its owner: the backend holds both
};

}  // namespace platform::qt
