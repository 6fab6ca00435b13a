// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/testing/dialog_geometry.h"

#include "platform/qt/controls/control_backend.h"
#include "platform/qt/controls/list.h"
#include "platform/qt/testing/widgets.h"
#include "platform/qt/windows/window_backend.h"
#include "platform/user/user.h"

namespace platform::qt {
namespace {

std::optional<DeviceRect> InDialog(const QWidget* widget, QRect rect, HWND control) {
    const QWidget* client = ClientWidgetOf(GetParent(control));
    // mapTo needs an ancestor to map to, so a widget outside the parent's client area gives no
    // rectangle.
    if (client == nullptr || !client->isAncestorOf(widget)) return std::nullopt;
    const QPoint topLeft = widget->mapTo(client, rect.topLeft());
    // Right and bottom lie one past the last pixel: left 10 and width 80 give right 90, where
    // QRect::right() would say 89.
    return DeviceRect{topLeft.x(), topLeft.y(), topLeft.x() + rect.width(), topLeft.y() + rect.height()};
}

}  // namespace

std::optional<DeviceRect> ControlRectInDialog(HWND control) {
    const QWidget* widget = ControlWidgetOf(control);
    if (widget == nullptr) return std::nullopt;
    return InDialog(widget, widget->rect(), control);
}

std::optional<DeviceRect> ListEntryRectInDialog(HWND list, int index) {
    auto* widget = qobject_cast<QtListBox*>(ControlWidgetOf(list));
    if (widget == nullptr || index < 0 || index >= widget->count()) return std::nullopt;
    // visualRect answers in the viewport's coordinates, not the list box's own, so the mapping
    // starts from the viewport and takes in the frame and scrolling.
    return InDialog(widget->viewport(), widget->visualRect(widget->entries().index(index)), list);
}

}  // namespace platform::qt
