#include "platform/qt/qt_menu_bar.h"

#include <functional>
#include <utility>

#include <QEvent>

#include "platform/user/menu_model.h"
#include "platform/qt/cp1252.h"
#include "platform/user/user.h"
#include "platform/user/window_input.h"

namespace platform::qt {
namespace {

// Calls back on the bar's events that may end its active state; Qt has no signal for that.
class BarWatcher final : public QObject {
public:
    BarWatcher(QMenuBar& bar, std::function<void()> mayHaveEnded)
        : QObject(&bar), mayHaveEnded_(std::move(mayHaveEnded)) {
        bar.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::FocusOut:
        case QEvent::Hide: mayHaveEnded_(); break;
        default: break;
        }
        return false;
    }

private:
    std::function<void()> mayHaveEnded_;
};

}  // namespace

// Escape out of a popup gives the bar the focus with the popup's title highlighted.
bool QtMenuBar::MenuUse::barActive() const {
    return bar != nullptr && bar->isVisible() && bar->hasFocus() && bar->activeAction() != nullptr;
}

QtMenuBar::QtMenuBar(HWND hwnd, QMenuBar& bar, QtEventQueue& events)
    : hwnd_(hwnd), events_(events), use_(std::make_shared<MenuUse>()) {
    use_->bar = &bar;
    fill(bar, GetMenu(hwnd));
    QObject::connect(&bar, &QMenuBar::hovered, [this](QAction* action) { reportHighlight(action, true); });
    watchBar(bar);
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
    QObject::connect(&menu, &QMenu::hovered, [this](QAction* action) { reportHighlight(action, false); });
    QObject::connect(&menu, &QMenu::aboutToShow, [this, holder, position] {
        ++use_->openPopups;
        pushHighlight(holder, position, false);
    });
    QObject::connect(&menu, &QMenu::aboutToHide, [this] {
        if (use_->openPopups > 0) --use_->openPopups;
        if (use_->openPopups == 0) PushClosingCheck(events_, hwnd_, use_);
    });
}

void QtMenuBar::watchBar(QMenuBar& bar) {
    // The watcher belongs to the bar and may outlive this object while the frame goes.
    new BarWatcher(bar, [&events = events_, hwnd = hwnd_, use = use_] { PushClosingCheck(events, hwnd, use); });
}

void QtMenuBar::PushClosingCheck(QtEventQueue& events, HWND hwnd, std::shared_ptr<MenuUse> use) {
    events.push([hwnd, use = std::move(use)] {
        if (!use->reportedOpen || use->inUse()) return;
        use->reportedOpen = false;
        ReportMenuClosed(hwnd);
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

void QtMenuBar::reportHighlight(const QAction* action, bool fromBar) {
    if (const Entry* entry = entryOf(action)) pushHighlight(entry->menu, entry->position, fromBar);
}

// Whether the bar is in use is known only once Qt has handled the event: Escape highlights the
// title before it makes the bar active.
void QtMenuBar::pushHighlight(HMENU menu, int position, bool fromBar) {
    events_.push([hwnd = hwnd_, menu, position, fromBar, use = use_] {
        if (fromBar && !use->inUse()) return;
        use->reportedOpen = true;
        ReportMenuHighlight(hwnd, menu, position);
    });
}

}  // namespace platform::qt
