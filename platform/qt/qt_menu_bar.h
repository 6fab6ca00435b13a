// A frame's QMenuBar built from the window's menu in the core, and the menu input it reports.
//
// A hovered item or popup title, and a popup that opens, report a highlight; a triggered action
// reports the choice. When the last open menu hides, the closing is reported, unless another menu
// has opened by the time the reports are delivered (moving from one popup to the next). Qt hides a
// menu before it triggers the chosen action, so the closing comes first and the command is posted
// after it: the window procedure sees WM_MENUSELECT 0xFFFF, then WM_COMMAND, as the classic system
// has it.
#pragma once

#include <memory>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/qt_event_queue.h"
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
    void syncAction(const Entry& entry);
    const Entry* entryOf(const QAction* action) const;
    void reportHighlight(const QAction* action);

    HWND hwnd_;
    QtEventQueue& events_;
    std::vector<Entry> entries_;
    std::shared_ptr<int> openMenus_ = std::make_shared<int>(0);
};

}  // namespace platform::qt
