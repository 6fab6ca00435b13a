// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/client.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>
#include <utility>

#include "platform/qt/windows/keys.h"
#include "platform/user/window_input.h"

namespace platform::qt {

QtWindowClient::QtWindowClient(HWND hwnd, QtEventQueue& events) : hwnd_(hwnd), events_(events) {
    // The image covers the whole area; what it does not cover is painted white below.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void QtWindowClient::showDrawing(DrawSnapshot drawing) {
    // Most of a chart is the same white before and after: only where either drew is painted again
    // and sent to the display.
    const QRegion changed = ChangedArea(drawing_, drawing);
    drawing_ = std::move(drawing);
    update(changed);
}

QImage QtWindowClient::shownImage() const {
    const double ratio = drawing_.devicePixelRatio;
    QImage image(static_cast<int>(std::ceil(drawing_.width * ratio)),
                 static_cast<int>(std::ceil(drawing_.height * ratio)), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    image.setDevicePixelRatio(ratio);
    if (drawing_.draws != nullptr) {
        QPainter painter(&image);
        ReplayDraws(painter, *drawing_.draws, 0, drawing_.count);
    }
    return image;
}

void QtWindowClient::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The drawing begins with a fill of its whole surface; white only where it does not reach.
    const QRegion beyond = event->region() - QRect(0, 0, drawing_.width, drawing_.height);
    for (const QRect& part : beyond) painter.fillRect(part, Qt::white);
    if (drawing_.draws != nullptr) ReplayDraws(painter, *drawing_.draws, 0, drawing_.count);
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

void QtWindowClient::keyPressEvent(QKeyEvent* event) {
    const std::optional<WindowKey> key = WindowKeyOf(*event);
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    const HWND hwnd = hwnd_;
    events_.push([hwnd, key = *key] { ReportKeyPress(hwnd, key.virtualKey, key.modifiers); });
}

void QtWindowClient::focusInEvent(QFocusEvent*) {}

void QtWindowClient::focusOutEvent(QFocusEvent*) {}

void QtWindowClient::resizeEvent(QResizeEvent* event) {
    const HWND hwnd = hwnd_;
    const int width = event->size().width();
    const int height = event->size().height();
    events_.push([hwnd, width, height] { ReportResize(hwnd, width, height); });
}

}  // namespace platform::qt
