// SPDX-License-Identifier: GPL-3.0-or-later
// The style of the menu bar and its popups: the application's own, except that greyed items can be
// highlighted with the keyboard and the mouse (so that their help shows), though never chosen, with
// the highlight bar under their greyed text, and
// that the bar's highlighted title shows while the bar is active without a popup (after F10, a
// lone Alt or Escape out of a popup), as it does while its popup is open.
#pragma once

#include <QProxyStyle>

namespace platform::qt {

class QtMenuStyle final : public QProxyStyle {
public:
    QtMenuStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace platform::qt
