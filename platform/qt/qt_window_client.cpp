#include "platform/qt/qt_window_client.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/user/window_input.h"

namespace platform::qt {

QtWindowClient::QtWindowClient(HWND hwnd, QtEventQueue& events) : hwnd_(hwnd), events_(events) {
    // The image covers the whole area; what it does not cover is painted white below.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void QtWindowClient::showImage(const QImage& image) {
    image_ = image;
    update();
}

void QtWindowClient::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!image_.isNull()) painter.drawImage(QPointF(0, 0), image_);
}

void QtWindowClient::mousePressEvent(QMouseEvent* event) { reportPress(*event); }

// The classic system without double-click classes reports the second press as a press.
void QtWindowClient::mouseDoubleClickEvent(QMouseEvent* event) { reportPress(*event); }

void QtWindowClient::reportPress(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    const int x = static_cast<int>(std::floor(event.position().x()));
    const int y = static_cast<int>(std::floor(event.position().y()));
    const HWND hwnd = hwnd_;
    events_.push([hwnd, x, y] { ReportClick(hwnd, x, y); });
}

void QtWindowClient::resizeEvent(QResizeEvent* event) {
    const HWND hwnd = hwnd_;
    const int width = event->size().width();
    const int height = event->size().height();
    events_.push([hwnd, width, height] { ReportResize(hwnd, width, height); });
}

}  // namespace platform::qt
