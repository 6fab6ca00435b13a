// SPDX-License-Identifier: GPL-3.0-or-later
// A frame's QMenuBar built from the window's menu in the core, and the menu input it reports.
//
// A hovered item or popup title, and a popup that opens, report a highlight; a triggered action
// reports the choice. Greyed items can be highlighted (their help shows) but not chosen. When the
// pointer rests on a separator, or leaves the popup so that nothing in it is highlighted, the
// separator or the popup's title is reported as highlighted. The keyboard follows the classic rule
// (platform/qt/menus/menu_keys.h). The menu is in use while a popup is open or while the bar itself is active
// (Escape out of a popup leaves the bar active, its title highlighted; a second Escape, a click
// elsewhere or the loss of focus ends that). When it stops being in use, the closing is reported,
// once, and only by the time the reports are delivered, so that moving from one popup to the next
// reports no closing. A mouse passing over an inactive bar reports nothing. Qt hides a menu before
// it triggers the chosen action, so the closing comes first and the command is posted after it:
// the window procedure sees WM_MENUSELECT 0xFFFF, then WM_COMMAND, as the classic system has it.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <vector>

#include "platform/qt/app/event_queue.h"
#include "platform/qt/menus/menu_use.h"
#include "platform/win_types.h"

namespace platform::qt {

class QtMenuBar {
public:
    QtMenuBar(HWND hwnd, QMenuBar& bar, QtEventQueue& events);

    // Shows the core's check and grey states again.
    void syncStates();
    // The action of a command (for tests and for keyboard use); nullptr when there is none.
    QAction* commandAction(UINT id) const;

private:
    struct Entry {
        QAction* action;
        HMENU menu;
        int position;
    };

    template <typename Target>
    void fill(Target& target, HMENU menu);
    void watchMenu(QMenu& menu, HMENU holder, int position);
    void watchBar(QMenuBar& bar);
    // The pointer left every item of a popup: the separator under it, or else the popup's title, is
    // reported once.
    void queueUnhighlight(HMENU menu, int position);
    std::vector<QAction*> titlesOf(HMENU bar) const;
    void syncAction(const Entry& entry);
    const Entry* entryOf(const QAction* action) const;
    // Queues the highlight of an item (of an action's item) for the core (ReportMenuHighlight).
    // fromBar: a title the bar highlights, reported only while the menu is in use.
    void queueHighlight(const QAction* action, bool fromBar);
    void queueHighlight(HMENU menu, int position, bool fromBar);
    // Reports the closing once the menu is no longer in use, as far as the core was told of it.
    static void PushClosingCheck(QtEventQueue& events, HWND hwnd, std::shared_ptr<QtMenuUse> use);

    HWND hwnd_;
    QtEventQueue& events_;
    std::vector<Entry> entries_;
    std::shared_ptr<QtMenuUse> use_;
    HMENU pushedMenu_ = 0;  // the highlight reported last
    int pushedPosition_ = -1;
};

}  // namespace platform::qt
