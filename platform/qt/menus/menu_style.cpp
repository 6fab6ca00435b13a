// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/menus/menu_style.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

#include "platform/qt/app/style.h"

namespace platform::qt {
namespace {

QColor Mixed(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

}  // namespace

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
    if (element == CE_MenuItem && item != nullptr && (item->state & State_Selected) != 0 &&
        (item->state & State_Enabled) == 0) {
        // Styles draw no highlight bar on a greyed item: it gets the bar, with its text greyed on it
        // (halfway between the highlighted text and the bar).
        QStyleOptionMenuItem greyed(*item);
        greyed.state |= State_Enabled;
        const QPalette::ColorGroup group =
            widget == nullptr || widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        greyed.palette.setCurrentColorGroup(group);
        greyed.palette.setColor(group, QPalette::HighlightedText,
                                Mixed(greyed.palette.color(group, QPalette::HighlightedText),
                                      greyed.palette.color(group, QPalette::Highlight)));
        QProxyStyle::drawControl(element, &greyed, painter, widget);
        return;
    }
    if (element != CE_MenuBarItem || item == nullptr || (item->state & State_Selected) == 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem selected(*item);
    selected.state |= State_Sunken;
    QProxyStyle::drawControl(element, &selected, painter, widget);
}

}  // namespace platform::qt
