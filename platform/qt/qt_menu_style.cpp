// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_menu_style.h"

#include <QStyleOptionMenuItem>

#include "platform/qt/qt_application_style.h"

namespace platform::qt {

// A style made by name, so that the popups look like the rest of the application.
QtMenuStyle::QtMenuStyle() : QProxyStyle(ApplicationBaseStyle()->name()) {}

int QtMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// Some styles (Fusion) draw a selected title only while it is also pressed, that is with its popup open.
void QtMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || item == nullptr || (item->state & State_Selected) == 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem selected(*item);
    selected.state |= State_Sunken;
    QProxyStyle::drawControl(element, &selected, painter, widget);
}

}  // namespace platform::qt
