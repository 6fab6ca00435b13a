// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a frame's menu is in use, shared by the menu bar's reports and its keyboard handling.
// Shared with queued reports, which may be delivered after the bar has gone.
#pragma once

#include <QMenuBar>
#include <QPointer>

#include "platform/win_types.h"

namespace platform::qt {

struct QtMenuUse {
    QPointer<QMenuBar> bar;
    int openPopups = 0;
    bool reportedOpen = false;  // a highlight reached the core and its closing did not yet
    int lastOpenedTitle = -1;   // position of the title opened last in this use of the menu, -1 for none

    // Escape out of a popup, F10 and a lone Alt give the bar the focus with a title highlighted.
    bool barActive() const {
        return bar != nullptr && bar->isVisible() && bar->hasFocus() && bar->activeAction() != nullptr;
    }
    bool inUse() const { return openPopups > 0 || barActive(); }
};

}  // namespace platform::qt
