// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/menus/menu_bar.h"

#include <QEvent>
#include <QMouseEvent>

#include "platform/qt/app/event_hook.h"
#include "platform/qt/menus/menu_keys.h"
#include "platform/qt/menus/menu_style.h"
#include "platform/qt/text/encoding.h"
#include "platform/user/menu_model.h"
#include "platform/user/user.h"
#include "platform/user/window_input.h"

namespace platform::qt {
namespace {

// The position of the separator at a point of the popup, -1 when there is none.
int SeparatorAt(const QMenu& popup, QPoint point, HMENU menu) {
    const QAction* action = popup.actionAt(point);
    if (action == nullptr || !action->isSeparator()) return -1;
    const int index = static_cast<int>(popup.actions().indexOf(action));
    const MenuItem* item = MenuItemAt(menu, index);
    return item != nullptr && (item->flags & MF_SEPARATOR) != 0 ? index : -1;
}

}  // namespace

QtMenuBar::QtMenuBar(HWND hwnd, QMenuBar& bar, QtEventQueue& events)
    : hwnd_(hwnd), events_(events), use_(std::make_shared<QtMenuUse>()) {
    use_->bar = &bar;
    const HMENU barMenu = GetMenu(hwnd);
    fill(bar, barMenu);
    // Made after the popups, so that it goes after them too.
    auto* style = new QtMenuStyle;
    style->setParent(&bar);
    bar.setStyle(style);
    for (const Entry& entry : entries_)
        if (QMenu* popup = entry.action->menu()) popup->setStyle(style);
    // Qt passes the popups' highlights on to the bar as well: only its titles are its own.
    QObject::connect(&bar, &QMenuBar::hovered, [this, barMenu](QAction* action) {
        const Entry* entry = entryOf(action);
        if (entry != nullptr && entry->menu == barMenu) queueHighlight(entry->menu, entry->position, true);
    });
    watchBar(bar);
    QtMenuKeys::Install(bar, barMenu, titlesOf(barMenu), use_);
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

std::vector<QAction*> QtMenuBar::titlesOf(HMENU bar) const {
    const Menu* menu = LookUpMenu(bar);
    std::vector<QAction*> titles(menu != nullptr ? menu->items.size() : 0, nullptr);
    for (const Entry& entry : entries_)
        if (entry.menu == bar && static_cast<size_t>(entry.position) < titles.size())
            titles[static_cast<size_t>(entry.position)] = entry.action;
    return titles;
}

void QtMenuBar::watchMenu(QMenu& menu, HMENU holder, int position) {
    QObject::connect(&menu, &QMenu::hovered, [this](QAction* action) { queueHighlight(action, false); });
    QObject::connect(&menu, &QMenu::aboutToShow, [this, holder, position] {
        ++use_->openPopups;
        use_->lastOpenedTitle = holder == GetMenu(hwnd_) ? position : use_->lastOpenedTitle;
        queueHighlight(holder, position, false);
    });
    QObject::connect(&menu, &QMenu::aboutToHide, [this] {
        if (use_->openPopups > 0) --use_->openPopups;
        if (use_->openPopups == 0) PushClosingCheck(events_, hwnd_, use_);
    });
    // Qt highlights nothing on a separator or outside the items, and says nothing of it: the popup
    // handles the pointer's event here, so that what it then highlights is known at once.
    const MenuItem* title = MenuItemAt(holder, position);
    const HMENU popupMenu = title != nullptr ? title->popup : 0;
    QtEventHook::Install(menu, [this, &menu, holder, position, popupMenu](QObject& watched, QEvent& event) {
        if (event.type() != QEvent::MouseMove && event.type() != QEvent::Leave) return false;
        watched.event(&event);
        if (!menu.isVisible() || menu.activeAction() != nullptr) return true;
        int separator = -1;
        if (event.type() == QEvent::MouseMove)
            separator = SeparatorAt(menu, static_cast<const QMouseEvent&>(event).position().toPoint(), popupMenu);
        if (separator >= 0) queueUnhighlight(popupMenu, separator);
        else queueUnhighlight(holder, position);
        return true;
    });
}

void QtMenuBar::watchBar(QMenuBar& bar) {
    // The hook belongs to the bar and may outlive this object while the frame goes.
    QtEventHook::Install(bar, [&events = events_, hwnd = hwnd_, use = use_](QObject&, QEvent& event) {
        switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::FocusOut:
        case QEvent::Hide:
            PushClosingCheck(events, hwnd, use);
            break;
        default:
            break;
        }
        return false;
    });
}

void QtMenuBar::PushClosingCheck(QtEventQueue& events, HWND hwnd, std::shared_ptr<QtMenuUse> use) {
    events.push([hwnd, use = std::move(use)] {
        if (!use->reportedOpen || use->inUse()) return;
        use->reportedOpen = false;
        ReportMenuClosed(hwnd);
    });
}

void QtMenuBar::queueUnhighlight(HMENU menu, int position) {
    if (menu == pushedMenu_ && position == pushedPosition_) return;
    queueHighlight(menu, position, false);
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

void QtMenuBar::queueHighlight(const QAction* action, bool fromBar) {
    if (const Entry* entry = entryOf(action)) queueHighlight(entry->menu, entry->position, fromBar);
}

// Whether the bar is in use is known only once Qt has handled the event: Escape highlights the
// title before it makes the bar active.
void QtMenuBar::queueHighlight(HMENU menu, int position, bool fromBar) {
    pushedMenu_ = menu;
    pushedPosition_ = position;
    events_.push([hwnd = hwnd_, menu, position, fromBar, use = use_] {
        if (fromBar && !use->inUse()) return;
        use->reportedOpen = true;
        ReportMenuHighlight(hwnd, menu, position);
    });
}

}  // namespace platform::qt
