// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dialog_create.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/control_classes.h"
#include "platform/dialogs/control_names.h"
#include "platform/dialogs/dialog_backend.h"
#include "platform/dialogs/dialog_state.h"
#include "platform/dialogs/dialog_units.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/window_class.h"

namespace platform {
namespace {

// Every template's frame is a "bordlg", whatever class it names.
constexpr const char* kDialogClass = "bordlg";

// Template classes by the names they are registered under; an unknown class fails the dialog.
bool CreateControl(HWND dialog, const DIALOG_ITEM& item, const std::string& name, DialogBaseUnits base,
                   HINSTANCE instance) {
    if (item.className == nullptr || FindWindowClass(item.className) == nullptr) return false;
    const DeviceRect rect = DialogRectToPixels(base, item.x, item.y, item.cx, item.cy);
    const HWND control = CreateWindow(
        item.className, item.text != nullptr ? item.text : "", item.style | WS_CHILD | WS_VISIBLE,
        static_cast<int16_t>(rect.left), static_cast<int16_t>(rect.top), static_cast<int16_t>(rect.right - rect.left),
        static_cast<int16_t>(rect.bottom - rect.top), dialog, static_cast<HMENU>(item.id), instance, nullptr);
    if (control == 0) return false;
    if (!name.empty())
        if (ControlBackend* backend = CurrentControlBackend()) backend->setControlName(control, name);
    return true;
}

}  // namespace

HWND CreateDialogFromTemplate(HINSTANCE instance, const DIALOG_RESOURCE& dialog, HWND owner, DLGPROC procedure,
                              bool modal) {
    if (procedure == nullptr || (owner != 0 && !IsWindow(owner))) return 0;
    EnsureDialogClasses();
    const DialogBaseUnits base = SystemDialogBaseUnits();
    const DeviceRect frame = DialogRectToPixels(base, dialog.x, dialog.y, dialog.cx, dialog.cy);
    // The frame is shown once its controls are made and the procedure has set them up.
    const HWND hwnd =
        CreateWindow(kDialogClass, dialog.caption != nullptr ? dialog.caption : "",
                     (dialog.style | WS_POPUP) & ~(WS_VISIBLE | WS_CHILD), static_cast<int16_t>(frame.left),
                     static_cast<int16_t>(frame.top), static_cast<int16_t>(frame.right - frame.left),
                     static_cast<int16_t>(frame.bottom - frame.top), owner, 0, instance, nullptr);
    Window* window = LookUpWindow(hwnd);
    if (window == nullptr) return 0;
    auto state = std::make_unique<DialogState>();
    state->modal = modal;
    window->extension = std::move(state);

    // Labels may come after their controls in a template: every name is known before any control is made.
    const std::vector<std::string> names = ControlNames(dialog.items);
    for (size_t i = 0; i < dialog.items.size(); ++i) {
        if (!CreateControl(hwnd, dialog.items[i], names[i], base, instance)) {
            DestroyWindow(hwnd);
            return 0;
        }
    }
    // The procedure takes over only now, so that its first message is WM_INITDIALOG.
    if (DialogState* created = LookUpDialog(hwnd)) created->procedure = procedure;
    const HWND firstTabStop = FirstTabStop(DialogKeyControls(hwnd));
    if (SendMessage(hwnd, WM_INITDIALOG, firstTabStop, 0) != 0 && IsWindow(firstTabStop)) SetFocus(firstTabStop);
    return IsWindow(hwnd) ? hwnd : 0;
}

}  // namespace platform

HWND CreateDialog(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC dialogProc) {
    const DIALOG_RESOURCE* dialog = FindDialogResource(templateName);
    if (dialog == nullptr) return 0;
    const HWND hwnd = platform::CreateDialogFromTemplate(instance, *dialog, owner, dialogProc, false);
    // The frame was created with WS_VISIBLE masked out, so the template's own style decides here
    // whether a modeless dialog is shown.
    if (hwnd != 0 && (dialog->style & WS_VISIBLE) != 0) ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}
