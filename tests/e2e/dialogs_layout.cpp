// SPDX-License-Identifier: GPL-3.0-or-later
// Where the end-to-end test of the dialogs must click: the program's dialogs made offscreen by the
// same back end and fonts as the viewer's, their controls measured, printed as shell assignments.
//
//   dialogs_layout   prints open_row_x, open_row_y (the first directory entry's centre), open_row_step,
//                    about_ok_x, about_ok_y, all relative to the dialog frame's top left;
//                    open_at_x, open_at_y, about_at_x, about_at_y, goto_at_x, goto_at_y: each
//                    template's position in pixels, which counts from the owner's client area
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/dialogs/dialog_units.h"
#include "platform/dialogs/dialogs.h"
#include "platform/qt/app/install.h"
#include "platform/qt/testing/dialog_geometry.h"
#include "platform/user/user.h"
#include "resources/resource_table.h"

namespace {

BOOL LayoutProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

int CentreX(const platform::DeviceRect& r) { return (r.left + r.right) / 2; }
int CentreY(const platform::DeviceRect& r) { return (r.top + r.bottom) / 2; }

bool PrintTemplatePosition(const char* name, const char* prefix) {
    const DIALOG_RESOURCE* dialog = FindDialogResource(name);
    if (dialog == nullptr) return false;
    const platform::DeviceRect at =
        platform::DialogRectToPixels(platform::SystemDialogBaseUnits(), dialog->x, dialog->y, dialog->cx, dialog->cy);
    std::printf("%s_at_x=%d\n%s_at_y=%d\n", prefix, at.left, prefix, at.top);
    return true;
}

}  // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    RegisterResources(KinlookResources());
    platform::qt::Install();

    const HWND open = CreateDialog(0, "OPEN", 0, LayoutProc);
    const HWND directories = GetDlgItem(open, 202);
    for (const char* entry : {"[a]", "[b]"}) SendMessage(directories, LB_ADDSTRING, 0, entry);
    const auto first = platform::qt::ListEntryRectInDialog(directories, 0);
    const auto second = platform::qt::ListEntryRectInDialog(directories, 1);
    const HWND about = CreateDialog(0, "ABOUT", 0, LayoutProc);
    const auto ok = platform::qt::ControlRectInDialog(GetDlgItem(about, IDOK));
    if (!first || !second || !ok) return 1;
    std::printf("open_row_x=%d\nopen_row_y=%d\nopen_row_step=%d\n", CentreX(*first), CentreY(*first),
                CentreY(*second) - CentreY(*first));
    std::printf("about_ok_x=%d\nabout_ok_y=%d\n", CentreX(*ok), CentreY(*ok));
    const bool placed = PrintTemplatePosition("OPEN", "open") && PrintTemplatePosition("ABOUT", "about") &&
                        PrintTemplatePosition("GOTO_RIN", "goto");
    return placed ? 0 : 1;
}
