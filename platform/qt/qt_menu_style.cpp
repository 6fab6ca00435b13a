#include "platform/qt/qt_menu_style.h"

#include <QApplication>

namespace platform::qt {

// A style made by name, so that the popups look like the rest of the application.
QtMenuStyle::QtMenuStyle() : QProxyStyle(QApplication::style()->name()) {}

int QtMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace platform::qt
