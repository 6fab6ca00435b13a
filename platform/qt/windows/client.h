// SPDX-License-Identifier: GPL-3.0-or-later
// The client area of a frame: shows the window's surface image and reports clicks and resizes.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/qt/app/event_queue.h"
#include "platform/qt/drawing/recorded_draws.h"
#include "platform/win_types.h"

namespace platform::qt {

class QtWindowClient final : public QWidget {
public:
    QtWindowClient(HWND hwnd, QtEventQueue& events);

    // What the surface held when it was presented, drawn straight into the window's backing store
    // at the window's pixel ratio, so it shows crisp.
    void showDrawing(DrawSnapshot drawing);
    // The shown drawing as an image of its own, at the pixel ratio of its surface.
    QImage shownImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The drawing shows no focus: gaining or losing it repaints nothing.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void reportPress(const QMouseEvent& event);

    HWND hwnd_;
    QtEventQueue& events_;
    DrawSnapshot drawing_;
};

}  // namespace platform::qt
