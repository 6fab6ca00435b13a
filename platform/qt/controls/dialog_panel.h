// SPDX-License-Identifier: GPL-3.0-or-later
// The surface of a dialog's frame that holds its native controls: it covers the frame's client area
// with the toolkit's dialog background, and gives the dialog manager its keys (Tab, Enter, Escape)
// instead of letting the widgets use them.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/win_types.h"

namespace platform::qt {

class QtDialogPanel final : public QWidget {
public:
    // hwndOf: the control a widget of the panel belongs to, 0 for none.
    QtDialogPanel(HWND dialog, QWidget* client, std::function<HWND(const QObject*)> hwndOf);

    HWND dialog() const { return dialog_; }
    // The panel takes the dialog keys of this widget from now on.
    void watchKeys(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HWND dialog_;
    std::function<HWND(const QObject*)> hwndOf_;
};

}  // namespace platform::qt
