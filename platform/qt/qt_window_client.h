// The client area of a frame: shows the window's surface image and reports clicks and resizes.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/qt/qt_event_queue.h"
#include "platform/win_types.h"

namespace platform::qt {

class QtWindowClient final : public QWidget {
public:
    QtWindowClient(HWND hwnd, QtEventQueue& events);

    // What the surface held when it was presented; it carries its pixel ratio, so it shows crisp.
    void showImage(const QImage& image);
    const QImage& shownImage() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void reportPress(const QMouseEvent& event);

    HWND hwnd_;
    QtEventQueue& events_;
    QImage image_;
};

}  // namespace platform::qt
