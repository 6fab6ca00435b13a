// SPDX-License-Identifier: GPL-3.0-or-later
// The native widget of each control kind: QLineEdit, QLabel, a list view (platform/qt/controls/list.h), QPushButton,
// QFrame. Each reports its user input to the core through platform/dialogs/dialog_input.h; the program's own changes
// (pushed by the core) are applied with signals blocked, so they report nothing back.
#pragma once

#include <QWidget>

#include "platform/dialogs/dialog_backend.h"

namespace platform::qt {

// Push buttons carry in this property whether they are the dialog's default (the one Enter presses
// while the focus is on no push button): kDefaultButton (BS_DEFPUSHBUTTON), kDefaultIfNoOther (OK),
// kNotDefault.
inline constexpr char kDialogDefaultProperty[] = "dialogDefault";
inline constexpr int kNotDefault = 0;
inline constexpr int kDefaultIfNoOther = 1;
inline constexpr int kDefaultButton = 2;

// A widget for the control, placed on `panel` at controlSpec.rect.
QWidget* CreateControlWidget(HWND control, const ControlSpec& controlSpec, QWidget* panel);

}  // namespace platform::qt
