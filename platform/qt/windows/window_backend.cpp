// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/window_backend.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/qt/drawing/window_surface.h"
#include "platform/qt/text/encoding.h"
#include "platform/qt/windows/accessible_chart.h"

namespace platform::qt {
namespace {

// A dialog's template position counts from its owner's client area, as on the classic desktop; the
// dialog is moved back onto the screen where that would leave part of it off.
QPoint DialogPosition(QtWindowFrame& owner, const QWidget& dialog, QPoint templatePosition) {
    QPoint position = owner.client().mapToGlobal(QPoint(0, 0)) + templatePosition;
    const QScreen* screen = owner.screen() != nullptr ? owner.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return position;
    const QRect area = screen->availableGeometry();
    // The dialog's decorations are not known before it is shown: the owner's stand in for them.
    const QSize decorations = owner.frameGeometry().size() - owner.geometry().size();
    const QSize size = dialog.size() + decorations;
    // QRect's right() is the last column inside, hence the + 1. On an area from 0 to 1919, a
    // dialog 410 wide with its decorations and asked for at 1700 moves to 1920 - 410 = 1510. The
    // outer max wins when the dialog is larger than the area: its left and top edges stay on the
    // screen and the far side runs off.
    position.setX(std::max(area.left(), std::min(position.x(), area.right() + 1 - size.width())));
    position.setY(std::max(area.top(), std::min(position.y(), area.bottom() + 1 - size.height())));
    return position;
}

}  // namespace

QtWindowBackend::QtWindowBackend() { InstallAccessibleWindows(); }

// The frames go while events_ and surfaces_ still exist. Qt keeps override cursors as a stack for
// the whole application, so they would outlast this object unless each is popped.
QtWindowBackend::~QtWindowBackend() {
    frames_.clear();
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

// The map keeps ownership: the pointer is good only until destroyFrame() or a new frame for the
// same handle.
QtWindowFrame* QtWindowBackend::frame(HWND hwnd) const {
    const auto found = frames_.find(hwnd);
    return found == frames_.end() ? nullptr : found->second.get();
}

ScreenArea QtWindowBackend::screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return ScreenArea{};
    const QRect area = screen->availableGeometry();
    return ScreenArea{area.left(), area.top(), area.width(), area.height(), screen->devicePixelRatio()};
}

ClientSize QtWindowBackend::createFrame(HWND hwnd, const FrameSpec& frameSpec) {
    auto created = std::make_unique<QtWindowFrame>(hwnd, frameSpec, events_);
    ClaimAccessibleFrame(*created, created->client(), frameSpec.kind == FrameKind::Dialog);
    // The owner's frame must exist by now, since the link is made only here. The frame's
    // constructor leaves a dialog unplaced, so one without an owner frame gets no position from
    // its template.
    if (QtWindowFrame* owner = frame(frameSpec.owner); owner != nullptr && frameSpec.kind == FrameKind::Dialog) {
        created->setOwnerFrame(owner);
        created->move(DialogPosition(*owner, *created, QPoint(frameSpec.x, frameSpec.y)));
    }
    // Read before the move below, which leaves created empty. A frame 600 high with a menu bar of
    // 24 reports a client height of 576.
    const ClientSize size = created->clientSize();
    frames_[hwnd] = std::move(created);
    return size;
}

void QtWindowBackend::destroyFrame(HWND hwnd) {
    surfaces_.erase(hwnd);
    const auto found = frames_.find(hwnd);
    if (found == frames_.end()) return;
    // Copied first, as the erase destroys the frame that holds it. The frame is gone before its
    // owner is activated, so the owner's shownDialog() can no longer find it.
    const HWND owner = found->second->owner();
    frames_.erase(found);
    // Without a window manager the owner would not get the focus back when its dialog goes.
    if (QtWindowFrame* next = frame(owner); next != nullptr && next->isVisible()) next->activateWindow();
}

void QtWindowBackend::showFrame(HWND hwnd, bool visible) {
    QtWindowFrame* shown = frame(hwnd);
    if (shown == nullptr) return;
    if (visible) shown->showActivated();
    else shown->hide();
}

void QtWindowBackend::setFrameTitle(HWND hwnd, std::string_view title) {
    if (QtWindowFrame* named = frame(hwnd)) named->setLiteralTitle(title);
}

// A dialog reads its owner's enabled state when it is shown: the owner has to be disabled before
// showFrame() for the dialog to come up modal to it.
void QtWindowBackend::setFrameEnabled(HWND hwnd, bool enabled) {
    if (QtWindowFrame* target = frame(hwnd)) target->setEnabled(enabled);
}

void QtWindowBackend::menuChanged(HWND hwnd) {
    if (QtWindowFrame* target = frame(hwnd)) target->syncMenus();
}

std::shared_ptr<Surface> QtWindowBackend::createClientSurface(HWND hwnd, int width, int height) {
    auto surface = std::make_shared<QtWindowSurface>(width, height, screen().devicePixelRatio);
    // Only a weak reference is kept, so the caller decides how long the surface lives. A second
    // surface for the window takes the place of the first, whose presents are then ignored.
    surfaces_[hwnd] = surface;
    return surface;
}

void QtWindowBackend::presentSurface(HWND hwnd, Surface& surface) {
    QtWindowFrame* target = frame(hwnd);
    const auto made = surfaces_.find(hwnd);
    if (target == nullptr || made == surfaces_.end()) return;
    const std::shared_ptr<QtWindowSurface> drawn = made->second.lock();
    // The address comparison lets through only the surface made last for this window; the typed
    // pointer from the map then gives the snapshot without a cast of the argument.
    if (drawn != nullptr && drawn.get() == &surface) target->client().showDrawing(drawn->snapshot());
}

void QtWindowBackend::showCursor(CursorShape shape) {
    if (shape == CursorShape::Wait) {
        // Changing the top entry instead of pushing another keeps repeated Wait calls from
        // deepening Qt's cursor stack.
        if (QGuiApplication::overrideCursor() == nullptr) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
        while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    }
    // Qt hands a cursor change to the display at once. Events are not processed here: that would
    // repaint the window in the middle of the program's work, to be painted over when it ends.
}

void QtWindowBackend::processInput(bool wait) {
    // Reports already queued must not wait for a further Qt event, so blocking is allowed only
    // with an empty queue.
    if (wait && events_.empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    else QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Frame and client handlers only push their reports. Delivery comes after Qt's processing has
    // returned, because a report such as an accepted close can destroy the very frame whose
    // handler pushed it.
    events_.deliver();
}

// A missing back end or one of another type makes the cast null and ends in nullptr. The widget
// belongs to its frame and goes with it.
QWidget* ClientWidgetOf(HWND hwnd) {
    const auto* backend = dynamic_cast<const QtWindowBackend*>(CurrentWindowBackend());
    QtWindowFrame* found = backend == nullptr ? nullptr : backend->frame(hwnd);
    return found == nullptr ? nullptr : &found->client();
}

void QtWindowBackend::windowPartsChanged(HWND hwnd, const WindowParts& parts, bool focusMoved) {
    if (QtWindowFrame* target = frame(hwnd)) ShowWindowParts(target->client(), parts, focusMoved);
}

// CloseClipboard() calls this with the complete text, which is empty when the clipboard was
// emptied and given nothing.
void QtWindowBackend::setClipboardText(std::string_view text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(DecodeCp1252(text));
}

}  // namespace platform::qt
