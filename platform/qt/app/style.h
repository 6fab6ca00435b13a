// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style: the one Qt chose, except that the menu bar's extension arrow (shown only
// when the titles do not fit the bar) is read from its image files when it is first drawn, rather
// than when every menu bar is made. Qt reads it in the menu bar's constructor, and reading an
// image loads every image format plugin: a few milliseconds before the window first shows.
#pragma once

#include <QProxyStyle>

namespace platform::qt {

class QtApplicationStyle final : public QProxyStyle {
public:
    // Takes base over.
    explicit QtApplicationStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes the application's style a QtApplicationStyle over the one it has.
void InstallApplicationStyle();

// The style QtApplicationStyle stands over, or the application's own.
QStyle* ApplicationBaseStyle();

}  // namespace platform::qt
