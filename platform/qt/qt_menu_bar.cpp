#include "platform/qt/qt_menu_bar.h"

#include "platform/menu_model.h"
#include "platform/qt/cp1252.h"
#include "platform/user.h"
#include "platform/window_input.h"

namespace platform::qt {

QtMenuBar::QtMenuBar(HWND hwnd, QMenuBar& bar, QtEventQueue& events) : hwnd_(hwnd), events_(events) {
    fill(bar, GetMenu(hwnd));
    QObject::connect(&bar, &QMenuBar::hovered, [this](QAction* action) { reportHighlight(action); });
    syncStates();
}

template <typename Target>
void QtMenuBar::fill(Target& target, HMENU handle) {
    const Menu* menu = LookUpMenu(handle);
    if (menu == nullptr) return;
    for (size_t index = 0; index < menu->items.size(); ++index) {
        const MenuItem& item = menu->items[index];
        const int position = static_cast<int>(index);
        if ((item.flags & MF_SEPARATOR) != 0) {
            target.addSeparator();
        } else if (item.popup != 0) {
            QMenu* popup = target.addMenu(DecodeCp1252(item.text));
            entries_.push_back(Entry{popup->menuAction(), handle, position});
            watchMenu(*popup, handle, position);
            fill(*popup, item.popup);
        } else {
            QAction* action = target.addAction(DecodeCp1252(item.text));
            entries_.push_back(Entry{action, handle, position});
            const HWND hwnd = hwnd_;
            QObject::connect(action, &QAction::triggered, [this, hwnd, handle, position, action] {
                events_.push([hwnd, handle, position] { ReportMenuChoice(hwnd, handle, position); });
                // Triggering toggles a checkable action; the mark is the core's to set.
                if (const Entry* entry = entryOf(action)) syncAction(*entry);
            });
        }
    }
}

void QtMenuBar::watchMenu(QMenu& menu, HMENU holder, int position) {
    const HWND hwnd = hwnd_;
    QObject::connect(&menu, &QMenu::hovered, [this](QAction* action) { reportHighlight(action); });
    QObject::connect(&menu, &QMenu::aboutToShow, [this, hwnd, holder, position] {
        ++*openMenus_;
        events_.push([hwnd, holder, position] { ReportMenuHighlight(hwnd, holder, position); });
    });
    QObject::connect(&menu, &QMenu::aboutToHide, [this, hwnd] {
        if (*openMenus_ > 0) --*openMenus_;
        if (*openMenus_ != 0) return;
        events_.push([hwnd, open = openMenus_] {
            if (*open == 0) ReportMenuClosed(hwnd);
        });
    });
}

void QtMenuBar::syncStates() {
    for (const Entry& entry : entries_) syncAction(entry);
}

void QtMenuBar::syncAction(const Entry& entry) {
    const MenuItem* item = MenuItemAt(entry.menu, entry.position);
    if (item == nullptr) return;
    const bool checked = (item->flags & MF_CHECKED) != 0;
    // Only a checked item is checkable, so that styles draw no empty box beside the others.
    entry.action->setCheckable(checked);
    entry.action->setChecked(checked);
    entry.action->setEnabled((item->flags & (MF_GRAYED | MF_DISABLED)) == 0);
}

QAction* QtMenuBar::commandAction(UINT id) const {
    for (const Entry& entry : entries_) {
        const MenuItem* item = MenuItemAt(entry.menu, entry.position);
        if (item != nullptr && item->popup == 0 && item->id == id) return entry.action;
    }
    return nullptr;
}

const QtMenuBar::Entry* QtMenuBar::entryOf(const QAction* action) const {
    for (const Entry& entry : entries_)
        if (entry.action == action) return &entry;
    return nullptr;
}

void QtMenuBar::reportHighlight(const QAction* action) {
    const Entry* entry = entryOf(action);
    if (entry == nullptr) return;
    const HWND hwnd = hwnd_;
    const HMENU menu = entry->menu;
    const int position = entry->position;
    events_.push([hwnd, menu, position] { ReportMenuHighlight(hwnd, menu, position); });
}

}  // namespace platform::qt
