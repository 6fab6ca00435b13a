// The style of the menus' popups: the application's own, except that greyed items can be
// highlighted with the keyboard and the mouse (so that their help shows), though never chosen.
#pragma once

#include <QProxyStyle>

namespace platform::qt {

class QtMenuStyle final : public QProxyStyle {
public:
    QtMenuStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace platform::qt
