// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt control back end: native widgets on a panel in each dialog frame of the Qt window back end.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/dialogs/dialog_backend.h"
#include "platform/qt/controls/dialog_panel.h"

namespace platform::qt {

class QtControlBackend final : public ControlBackend {
public:
    QtControlBackend();
    ~QtControlBackend() override;
    QtControlBackend(const QtControlBackend&) = delete;
    QtControlBackend& operator=(const QtControlBackend&) = delete;

    // nullptr for a control without a widget (or whose frame has gone).
    QWidget* widget(HWND control) const;
    // The control a widget shows; 0 for none.
    HWND controlOf(const QObject* widget) const;

    void createControl(HWND control, const ControlSpec& controlSpec) override;
    void destroyControl(HWND control) override;
    void setControlText(HWND control, std::string_view text) override;
    void setControlEnabled(HWND control, bool enabled) override;
    void setEditLimit(HWND edit, int limit) override;
    void setEditSelection(HWND edit, int start, int end) override;
    void resetList(HWND list) override;
    void insertListEntry(HWND list, int index, std::string_view text) override;
    void setListEntries(HWND list, const std::vector<std::string>& entries) override;
    void setListSelection(HWND list, int index) override;
    void setFocus(HWND hwnd) override;
    void setControlName(HWND control, std::string_view name) override;
    std::optional<std::string> askSaveFileName(const SaveFileRequest& request) override;

private:
    QtDialogPanel* panelFor(HWND dialog);

    std::map<HWND, QPointer<QWidget>> widgets_;
    std::map<HWND, QPointer<QtDialogPanel>> panels_;
    QMetaObject::Connection focusConnection_;
};

}  // namespace platform::qt
