// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/control_classes.h"

#include "platform/dialogs/dialogs.h"
#include "platform/gdi/gdi.h"
#include "platform/user/window_class.h"

namespace platform {
namespace {

struct DialogClass {
    const char* name;
    WNDPROC procedure;
};

// Two names share ButtonControlProc, so "button" and "BorBtn" windows behave alike.
constexpr DialogClass kDialogClasses[] = {
    {"edit", EditControlProc},     {"static", StaticControlProc}, {"listbox", ListBoxControlProc},
    {"button", ButtonControlProc}, {"BorBtn", ButtonControlProc}, {"BorShade", ShadeControlProc},
    {"bordlg", DialogFrameProc},
};

}  // namespace

// Can be called repeatedly: classes already registered are skipped and only the missing ones are
// added.
void EnsureDialogClasses() {
    // Checked each time: a fresh window system has forgotten every class.
    for (const DialogClass& dialogClass : kDialogClasses) {
        if (FindWindowClass(dialogClass.name) != nullptr) continue;
        // Zeroed first, so every member not set below, such as the extra byte counts, is 0 or
        // null.
        WNDCLASS wc{};
        wc.lpfnWndProc = dialogClass.procedure;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = dialogClass.name;
        RegisterClass(&wc);
    }
}

}  // namespace platform
