// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/control_backend.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <utility>

#include "platform/dialogs/dialog_input.h"
#include "platform/dialogs/system_names.h"
#include "platform/qt/controls/list.h"
#include "platform/qt/controls/save_file_dialog.h"
#include "platform/qt/controls/widgets.h"
#include "platform/qt/text/encoding.h"
#include "platform/qt/windows/window_backend.h"

namespace platform::qt {
namespace {

template <typename Widget>
Widget* As(QWidget* widget) {
    return qobject_cast<Widget*>(widget);
}

// As on the classic desktop: the push button with the focus looks like the default, since Enter
// presses it; with the focus elsewhere, the dialog's default button does.
void ShowDefaultButton(QWidget& focused) {
    QWidget* panel = focused.parentWidget();
    if (panel == nullptr) return;
    const QList<QPushButton*> buttons = panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    auto* focusedButton = As<QPushButton>(&focused);
    QPushButton* shown = focusedButton;
    for (int rank : {kDefaultButton, kDefaultIfNoOther}) {
        for (QPushButton* button : buttons)
            if (shown == nullptr && button->property(kDialogDefaultProperty).toInt() == rank) shown = button;
    }
    for (QPushButton* button : buttons) button->setDefault(button == shown);
}

}  // namespace

QtControlBackend::QtControlBackend() {
    // A click into a widget moves the focus natively; the core follows.
    focusConnection_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
        const HWND control = controlOf(now);
        if (control == 0) return;
        ShowDefaultButton(*widget(control));
        ReportFocus(control);
    });
}

// The widgets belong to their frames' panels and go with the frames.
QtControlBackend::~QtControlBackend() { QObject::disconnect(focusConnection_); }

QWidget* QtControlBackend::widget(HWND control) const {
    const auto found = widgets_.find(control);
    return found == widgets_.end() ? nullptr : found->second.data();
}

HWND QtControlBackend::controlOf(const QObject* object) const {
    if (object == nullptr) return 0;
    for (const auto& [hwnd, widget] : widgets_)
        if (widget != nullptr && (widget == object || widget->isAncestorOf(qobject_cast<const QWidget*>(object))))
            return hwnd;
    return 0;
}

QtDialogPanel* QtControlBackend::panelFor(HWND dialog) {
    if (QtDialogPanel* panel = panels_[dialog].data()) return panel;
    QWidget* client = ClientWidgetOf(dialog);
    if (client == nullptr) return nullptr;
    auto* panel = new QtDialogPanel(dialog, client, [this](const QObject* object) { return controlOf(object); });
    panels_[dialog] = panel;
    return panel;
}

void QtControlBackend::createControl(HWND control, const ControlSpec& controlSpec) {
    QtDialogPanel* panel = panelFor(controlSpec.dialog);
    if (panel == nullptr) return;
    QWidget* created = CreateControlWidget(control, controlSpec, panel);
    panel->watchKeys(created);
    // List boxes take keys in their viewport.
    if (auto* list = As<QtListBox>(created)) panel->watchKeys(list->viewport());
    widgets_[control] = created;
}

void QtControlBackend::destroyControl(HWND control) {
    const auto found = widgets_.find(control);
    if (found == widgets_.end()) return;
    delete found->second.data();
    widgets_.erase(found);
}

void QtControlBackend::setControlText(HWND control, std::string_view text) {
    QWidget* target = widget(control);
    const QString decoded = DecodeWindowText(text);
    if (auto* edit = As<QLineEdit>(target)) {
        const QSignalBlocker quiet(edit);
        edit->setText(decoded);
    } else if (auto* label = As<QLabel>(target)) {
        label->setText(decoded);
    } else if (auto* button = As<QPushButton>(target); button != nullptr && button->icon().isNull()) {
        button->setText(decoded);  // OK and Cancel keep their faces
    }
}

void QtControlBackend::setControlEnabled(HWND control, bool enabled) {
    if (QWidget* target = widget(control)) target->setEnabled(enabled);
}

void QtControlBackend::setEditLimit(HWND edit, int limit) {
    if (auto* line = As<QLineEdit>(widget(edit))) line->setMaxLength(limit);
}

void QtControlBackend::setEditSelection(HWND edit, int start, int end) {
    if (auto* line = As<QLineEdit>(widget(edit))) {
        const QSignalBlocker quiet(line);
        line->setSelection(start, end - start);
    }
}

void QtControlBackend::resetList(HWND list) {
    if (auto* items = As<QtListBox>(widget(list))) {
        const QSignalBlocker quiet(items);
        items->entries().clear();
    }
}

void QtControlBackend::insertListEntry(HWND list, int index, std::string_view text) {
    if (auto* items = As<QtListBox>(widget(list))) {
        const QSignalBlocker quiet(items);
        items->entries().insert(index, DecodeWindowText(text));
    }
}

void QtControlBackend::setListEntries(HWND list, const std::vector<std::string>& entries) {
    if (auto* items = As<QtListBox>(widget(list))) {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(entries.size()));
        // ASCII reads the same in every encoding a text may be shown in, without a decoder.
        for (const std::string& entry : entries)
            texts.append(IsAscii(entry) ? QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size()))
                                        : DecodeWindowText(entry));
        const QSignalBlocker quiet(items);
        items->entries().assign(std::move(texts));  // one reset for all rows
    }
}

void QtControlBackend::setListSelection(HWND list, int index) {
    if (auto* items = As<QtListBox>(widget(list))) {
        const QSignalBlocker quiet(items);
        items->selectRow(index);
    }
}

void QtControlBackend::setControlName(HWND control, std::string_view name) {
    if (QWidget* target = widget(control)) target->setAccessibleName(DecodeCp1252(name));
}

void QtControlBackend::setFocus(HWND hwnd) {
    if (QWidget* target = widget(hwnd)) {
        target->window()->activateWindow();
        // The dialog manager moves the focus for keys (Tab, arrows) and at the start: keyboard moves,
        // which the style shows. A widget that took the focus from a click keeps the look it got.
        if (!target->hasFocus()) {
            target->setFocus(Qt::TabFocusReason);
            target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        ShowDefaultButton(*target);
    } else if (QWidget* client = ClientWidgetOf(hwnd)) {
        // A frame: activated, since without a window manager nothing else gives it the focus back.
        client->window()->activateWindow();
        client->setFocus(Qt::OtherFocusReason);
    }
}

std::optional<std::string> QtControlBackend::askSaveFileName(const SaveFileRequest& request) {
    return AskSaveFileName(request);
}

}  // namespace platform::qt
