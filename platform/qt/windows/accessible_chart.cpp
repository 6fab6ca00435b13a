// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/accessible_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <map>
#include <vector>

#include "platform/qt/text/encoding.h"
#include "platform/qt/windows/client.h"
#include "platform/user/user.h"

namespace platform::qt {
namespace {

// Set by ClaimAccessibleFrame and read by WindowInterfaces; a frame without it reads as false, so
// main windows need no mark.
constexpr const char* kDialogFrameProperty = "kinlookDialogFrame";

// The parts of every client area that has been told some, kept while the widget lives.
std::map<const QObject*, WindowParts>& PartsOfClients() {
    static std::map<const QObject*, WindowParts> parts;
    return parts;
}

const WindowParts* PartsOf(const QObject* client) {
    // Looks up without inserting, so asking about an unknown client leaves no empty entry that
    // ShowWindowParts would take for a known one.
    const auto found = PartsOfClients().find(client);
    return found == PartsOfClients().end() ? nullptr : &found->second;
}

// One part of a client area, by its index; it reads the part anew each time, so it stays right
// across paints and is only invalid while the area has fewer parts.
class PartInterface final : public QAccessibleInterface {
public:
    PartInterface(QWidget* client, int index) : client_(client), index_(index) {}

    bool isValid() const override { return part() != nullptr; }
    // A part has no QObject, so Qt cannot find or delete its interface through one; ChartInterface
    // registers it and deletes it by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return client_ != nullptr ? client_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(client_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        const WindowPart* shown = part();
        if (shown == nullptr) return {};
        switch (t) {
        case QAccessible::Name:
            return DecodeCp1252(shown->name);
        case QAccessible::Description:
            return DecodeCp1252(shown->description);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const WindowPart* shown = part();
        if (shown == nullptr || client_ == nullptr) return {};
        // The part's right and bottom are exclusive: left 10 and right 50 make a width of 40.
        const QRect local(shown->rect.left, shown->rect.top, shown->rect.right - shown->rect.left,
                          shown->rect.bottom - shown->rect.top);
        return QRect(client_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override {
        const WindowPart* shown = part();
        return shown != nullptr && shown->role == WPR_STATUSBAR ? QAccessible::StatusBar : QAccessible::ListItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const WindowPart* shown = part();
        // A part that has gone reports invalid and nothing else, since a reader may still hold its
        // handle.
        if (shown == nullptr) {
            state.invalid = true;
            return state;
        }
        if (shown->role == WPR_ITEM) {
            state.focusable = true;
            state.selectable = true;
            const WindowParts* parts = PartsOf(client_.data());
            // Selection follows focus, so at most one item of a chart is selected at a time.
            const bool focused = parts != nullptr && parts->focus == index_;
            state.focused = focused;
            state.selected = focused;
        } else {
            state.readOnly = true;
        }
        if (client_ == nullptr || !client_->isVisible()) state.invisible = true;
        return state;
    }

private:
    const WindowPart* part() const {
        // client_ turns null when the widget dies, and the index is checked against the present
        // list. The pointer returned is for immediate use: the next ShowWindowParts overwrites
        // what it points to.
        const WindowParts* parts = client_ != nullptr ? PartsOf(client_.data()) : nullptr;
        if (parts == nullptr || index_ < 0 || static_cast<size_t>(index_) >= parts->parts.size()) return nullptr;
        return &parts->parts[static_cast<size_t>(index_)];
    }

    QPointer<QWidget> client_;
    int index_;
};

// A client area with parts: the chart, its children the parts.
class ChartInterface final : public QAccessibleWidget {
public:
    explicit ChartInterface(QWidget* client) : QAccessibleWidget(client, QAccessible::Chart) {}
    ~ChartInterface() override {
        for (const QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override {
        const WindowParts* parts = PartsOf(object());
        return parts != nullptr ? static_cast<int>(parts->parts.size()) : 0;
    }

    QAccessibleInterface* child(int index) const override {
        // Handles are made in index order, so a handle's position in children_ equals its part's
        // index: asking first for 2 makes 0, 1 and 2. When parts are removed their handles stay,
        // invalid until the list grows again.
        if (index < 0 || index >= childCount()) return nullptr;
        // One interface per index for the widget's life, so that screen readers keep their handles.
        while (children_.size() <= static_cast<size_t>(index)) {
            auto* part = new PartInterface(widget(), static_cast<int>(children_.size()));
            children_.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(children_[static_cast<size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // Searches the handles made so far and creates none. With five handles but three parts
        // left, the handle at 4 gives -1.
        for (size_t i = 0; i < children_.size(); ++i)
            if (QAccessible::accessibleInterface(children_[i]) == child)
                return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The point and the parts' rectangles are both in screen coordinates; where parts overlap,
        // the first in the list wins.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* part = child(i); part != nullptr && part->rect().contains(x, y)) return part;
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const WindowParts* parts = PartsOf(object());
        // A negative focus means no focused part; one past the end is turned into nullptr by
        // child.
        return parts != nullptr && parts->focus >= 0 ? child(parts->focus) : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        const WindowParts* parts = PartsOf(object());
        if (t == QAccessible::Name && parts != nullptr) return DecodeCp1252(parts->name);
        return QAccessibleWidget::text(t);
    }

private:
    mutable std::vector<QAccessible::Id> children_;
};

QAccessibleInterface* WindowInterfaces(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Returning nullptr here and at the end leaves the object to Qt's other factories.
    if (widget == nullptr) return nullptr;
    if (widget->isWindow() && widget->property(kDialogFrameProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    // A dialog's client area holds its controls: a plain grouping, not a chart.
    if (dynamic_cast<QtWindowClient*>(widget) != nullptr && !widget->window()->property(kDialogFrameProperty).toBool())
        return new ChartInterface(widget);
    return nullptr;
}

}  // namespace

void InstallAccessibleWindows() {
    // The initializer runs on the first call only, so each frame can call this without installing
    // the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&WindowInterfaces);
        return true;
    }();
    static_cast<void>(installed);
}

namespace {

// Qt keeps one interface per object from the first time it is asked for; one made while the widget
// was still being built came from Qt's own factories.
void DropInterfaceUnlessRole(QWidget& widget, QAccessible::Role role) {
    // Without a screen reader Qt makes none until one asks, and then asks the factory.
    if (!QAccessible::isActive()) return;
    // The query may itself create the interface; one just made by WindowInterfaces already has the
    // right role and stays. A dropped one is made anew at the next query.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made != nullptr && made->role() != role) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void ClaimAccessibleFrame(QWidget& frame, QWidget& client, bool dialog) {
    InstallAccessibleWindows();
    if (dialog) {
        // The property must be set before the query below, because the factory reads it to choose
        // the dialog role.
        frame.setProperty(kDialogFrameProperty, true);
        DropInterfaceUnlessRole(frame, QAccessible::Dialog);
    } else {
        DropInterfaceUnlessRole(client, QAccessible::Chart);
    }
}

namespace {

void AnnounceFocusedPart(QWidget& client) {
    const WindowParts* parts = PartsOf(&client);
    // Without the keyboard focus nothing is said, or a reader would be drawn to a window the user
    // is not in; FocusFollower makes up for it when focus arrives.
    if (!QAccessible::isActive() || parts == nullptr || parts->focus < 0 || !client.hasFocus()) return;
    QAccessibleEvent focus(&client, QAccessible::Focus);
    // The event carries the part's index, which is resolved through ChartInterface::child.
    focus.setChild(parts->focus);
    QAccessible::updateAccessibility(&focus);
}

// When the area takes the keyboard focus (its window activated, a dialog gone), Qt announces the
// area; the focused part is announced after it, as a list announces its current item.
class FocusFollower final : public QObject {
public:
    explicit FocusFollower(QWidget& client) : QObject(&client), client_(client) { client.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Queued, so it runs after Qt has handled the focus event and announced the area itself.
        // With this as context, a pending call is dropped if the follower is destroyed first.
        if (watched == &client_ && event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                this, [this] { AnnounceFocusedPart(client_); }, Qt::QueuedConnection);
        // The event is only watched; true would keep it from the widget.
        return false;
    }

private:
    QWidget& client_;
};

}  // namespace

// The new parts are stored before any event goes out, because readers may answer an event by
// asking the interfaces, which read the stored list.
void ShowWindowParts(QWidget& client, const WindowParts& parts, bool focusMoved) {
    auto& all = PartsOfClients();
    const bool known = all.find(&client) != all.end();
    // A copy, since the next line overwrites the entry and the comparison below needs the old
    // names.
    const WindowParts before = known ? all[&client] : WindowParts{};
    all[&client] = parts;
    if (!known) {
        // Connected once per client. By this signal only the address is still of use, and it
        // serves just as the key; an entry left behind could be taken for that of a later widget
        // at the same address.
        QObject::connect(&client, &QObject::destroyed, [](QObject* gone) { PartsOfClients().erase(gone); });
        new FocusFollower(client);  // a child of the area, which it goes with
    }
    // The parts are stored even with no reader active, so one started later finds the current
    // list.
    if (!QAccessible::isActive()) return;

    if (before.parts.size() != parts.parts.size()) {
        QAccessibleEvent reorder(&client, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    // Growing from three parts to five sends the reorder event above, then a name event for 3 and
    // 4, which have no old part. A changed description is also sent as a name change; a part that
    // only moved sends nothing.
    for (size_t i = 0; i < parts.parts.size(); ++i) {
        const WindowPart* old = i < before.parts.size() ? &before.parts[i] : nullptr;
        if (old != nullptr && old->name == parts.parts[i].name && old->description == parts.parts[i].description)
            continue;
        QAccessibleEvent named(&client, QAccessible::NameChanged);
        named.setChild(static_cast<int>(i));
        QAccessible::updateAccessibility(&named);
    }
    // Last, so that readers know of the new children and names before the focus points at one.
    if (focusMoved) AnnounceFocusedPart(client);
}

}  // namespace platform::qt
