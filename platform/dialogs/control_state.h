// SPDX-License-Identifier: GPL-3.0-or-later
// What the core keeps with each control window, beside its window record.
#pragma once

#include <optional>
#include <string>

#include "platform/dialogs/control_edit.h"
#include "platform/dialogs/control_list_box.h"
#include "platform/dialogs/dialog_backend.h"
#include "platform/user/window_table.h"

namespace platform {

// Messages the back ends' input becomes, in a range the program never uses.
constexpr UINT KM_EDITED = 0x03E0;       // a native edit's text changed: ControlState::editedText
constexpr UINT KM_LISTCLICK = 0x03E1;    // wParam: the entry clicked
constexpr UINT KM_LISTDBLCLK = 0x03E2;   // wParam: the entry double-clicked
constexpr UINT KM_BUTTONCLICK = 0x03E3;  // a push button was pressed
// The core's own: a list box's new entries (lParam: a std::vector<std::string>, taken) in place of
// LB_RESETCONTENT and an LB_ADDSTRING for each. The entry count.
constexpr UINT KM_LISTFILL = 0x03E4;

constexpr uint16_t BN_CLICKED = 0;

struct ControlState final : WindowExtension {
    ControlKind kind = ControlKind::Static;
    EditModel edit;
    ListBoxModel list;
    std::optional<std::string> editedText;  // the latest text a native edit reported, until KM_EDITED
};

// nullptr for a handle that names no control.
ControlState* LookUpControl(HWND hwnd);

// Tells the parent of a control what happened to it: WM_COMMAND, id in wParam, the control's handle
// low and the notification high in lParam.
void NotifyParent(HWND control, uint16_t notification);

// On WM_CREATE: gives the control its state (an edit's text, a list's order from LBS_SORT) and its
// native counterpart. nullptr when the window is gone.
ControlState* AttachControl(HWND hwnd, ControlKind kind, LPARAM createParam);
// WM_CREATE's result for AttachControl: 0, or -1 when it failed.
LRESULT CreateControl(HWND hwnd, ControlKind kind, LPARAM createParam);

// What every control does alike (WM_ENABLE, WM_SETTEXT shown, WM_DESTROY; DefWindowProc for the rest).
LRESULT DefControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform
