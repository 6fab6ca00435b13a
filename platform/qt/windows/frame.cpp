// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <chrono>

#include <xcb/xcb.h>

#include "platform/dialogs/dialog_input.h"
#include "platform/qt/images/svg_icon.h"
#include "platform/qt/text/encoding.h"
#include "platform/qt/windows/activation.h"
#include "platform/qt/windows/key_handover.h"
#include "platform/user/user.h"
#include "platform/user/window_input.h"

namespace platform::qt {
namespace {

constexpr std::chrono::milliseconds kIconLatest{250};

// Qt takes "[*]" in a title for its modified mark; "[*][*]" shows one "[*]" as it is.
QString LiteralTitle(std::string_view title) {
    QString text = DecodeWindowText(title);
    text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return text;
}

}  // namespace

QtWindowFrame::QtWindowFrame(HWND hwnd, const FrameSpec& frameSpec, QtEventQueue& events)
    : hwnd_(hwnd),
      owner_(frameSpec.owner),
      kind_(frameSpec.kind),
      events_(events),
      client_(new QtWindowClient(hwnd, events)),
      closeOffered_(FrameOffersClose(hwnd)) {
    setCentralWidget(client_);
    setLiteralTitle(frameSpec.title);
    deferIcon(frameSpec.iconSvg);
    if (kind_ == FrameKind::Main && GetMenu(hwnd) != 0) {
        // In the frame on every desktop, so that the client area is the same everywhere.
        menuBar()->setNativeMenuBar(false);
        menus_ = std::make_unique<QtMenuBar>(hwnd, *menuBar(), events_);
    }
    applyWindowFlags();
    const int menuHeight = menus_ != nullptr ? menuBar()->sizeHint().height() : 0;
    if (kind_ == FrameKind::Dialog) {
        setFixedSize(frameSpec.width, frameSpec.height);
    } else {
        resize(frameSpec.width, frameSpec.height);
        move(frameSpec.x, frameSpec.y);
    }
    client_->resize(frameSpec.width, frameSpec.height - menuHeight);
}

QtWindowFrame::~QtWindowFrame() {
    // The menus go first, while the handlers their hiding calls are still there.
    delete menuWidget();
}

void QtWindowFrame::deferIcon(std::span<const uint8_t> svg) {
    if (svg.empty()) return;
    iconSvg_ = svg;
    client_->installEventFilter(this);
    QTimer::singleShot(kIconLatest, this, [this] { applyIcon(); });
}

void QtWindowFrame::applyIcon() {
    if (iconSvg_.empty()) return;
    const QIcon icon = IconFromSvg(iconSvg_);
    iconSvg_ = {};
    client_->removeEventFilter(this);
    if (!icon.isNull()) setWindowIcon(icon);
}

bool QtWindowFrame::eventFilter(QObject* watched, QEvent* event) {
    // Queued, the icon comes after the drawing has reached the display.
    if (watched == client_ && event->type() == QEvent::Paint)
        QMetaObject::invokeMethod(
            this, [this] { applyIcon(); }, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

void QtWindowFrame::setLiteralTitle(std::string_view title) { setWindowTitle(LiteralTitle(title)); }

ClientSize QtWindowFrame::clientSize() const { return ClientSize{client_->width(), client_->height()}; }

void QtWindowFrame::syncMenus() {
    if (menus_ != nullptr) menus_->syncStates();
    const bool offered = FrameOffersClose(hwnd_);
    if (offered == closeOffered_) return;
    closeOffered_ = offered;
    applyWindowFlags();
}

void QtWindowFrame::applyWindowFlags() {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags |= kind_ == FrameKind::Dialog ? Qt::Dialog : Qt::Window | Qt::WindowMinMaxButtonsHint;
    if (closeOffered_) flags |= Qt::WindowCloseButtonHint;
    if (flags == windowFlags()) return;
    // New flags hide a shown frame.
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) showActivated();
}

void QtWindowFrame::applyOwnership() {
    if (kind_ != FrameKind::Dialog || ownerFrame_ == nullptr) return;
    // A window manager keeps a transient window above the window it is transient for; the native
    // window is made here, as new window flags may have made it anew.
    ownerFrame_->winId();
    winId();
    windowHandle()->setTransientParent(ownerFrame_->windowHandle());
    // Modality changes only while hidden; the window manager learns it when the frame is mapped.
    if (!isVisible()) setWindowModality(ownerFrame_->isEnabled() ? Qt::NonModal : Qt::WindowModal);
}

void QtWindowFrame::showActivated() {
    applyOwnership();
    // A dialog the user minimised comes back as it was.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    // Without a window manager nothing gives a new frame the focus.
    activateWindow();
}

QtWindowFrame* QtWindowFrame::shownDialog() const {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<QtWindowFrame*>(widget);
        if (dialog != nullptr && dialog->ownerFrame_ == this && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

void QtWindowFrame::bringBackDialog(uint32_t userTime) {
    // A disabled frame hands the focus on to the dialog shown over it, as the classic desktop does,
    // so that keys reach the dialog; a minimised one is shown again, so that its owner is never left
    // disabled with nothing to answer.
    if (isEnabled()) return;
    QtWindowFrame* dialog = shownDialog();
    if (dialog == nullptr) return;
    QMetaObject::invokeMethod(
        dialog,
        [dialog, userTime] {
            dialog->showActivated();
            if (QWindow* native = dialog->windowHandle()) AskToActivateForUser(*native, userTime);
        },
        Qt::QueuedConnection);
}

void QtWindowFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A window manager activates a disabled frame that the user clicks or chooses.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) bringBackDialog(0);
}

bool QtWindowFrame::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (eventType == "xcb_generic_event_t") {
        auto* event = static_cast<xcb_generic_event_t*>(message);
        // Without a window manager the X focus reaches a new dialog only once it is drawn: a key
        // typed before that comes to the disabled frame below it. It goes on to the dialog, as the
        // keys after it will.
        const uint8_t type = event->response_type & 0x7F;
        if ((type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) && !isEnabled()) {
            QtWindowFrame* dialog = shownDialog();
            if (dialog != nullptr && dialog->windowHandle() != nullptr &&
                HandKeyOver(*reinterpret_cast<const xcb_key_press_event_t*>(event), *dialog->windowHandle()))
                return true;
        }
        // Some window managers pass a click on a disabled frame on without activating it.
        if ((event->response_type & 0x7F) == XCB_BUTTON_PRESS)
            bringBackDialog(static_cast<const xcb_button_press_event_t*>(message)->time);
        // Another client destroyed this frame's X window: without it the window cannot go on, and a
        // dialog ends as if cancelled.
        if ((event->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
            static_cast<const xcb_destroy_notify_event_t*>(message)->window == winId()) {
            const HWND hwnd = hwnd_;
            if (kind_ == FrameKind::Dialog) events_.push([hwnd] { ReportDialogFrameLost(hwnd); });
            else events_.push([hwnd] { ReportFrameDestroyed(hwnd); });
        }
    }
    return QMainWindow::nativeEvent(eventType, message, result);
}

void QtWindowFrame::closeEvent(QCloseEvent* event) {
    // The core decides; a close it accepts destroys the window, and with it this frame.
    event->ignore();
    const HWND hwnd = hwnd_;
    // A dialog whose close is greyed has none to offer, but some window managers draw one anyway:
    // there it does what Escape does, the dialog's Cancel.
    if (kind_ == FrameKind::Dialog && !closeOffered_) events_.push([hwnd] { ReportKey(hwnd, VK_ESCAPE, false); });
    else events_.push([hwnd] { ReportCloseRequest(hwnd); });
}

}  // namespace platform::qt
