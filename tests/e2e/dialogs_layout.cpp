// Where the end-to-end test of the dialogs must click: the program's dialogs made offscreen by the
// same back end and fonts as the viewer's, their controls measured, printed as shell assignments.
//
//   dialogs_layout   prints open_row_x, open_row_y (the first directory entry's centre), open_row_step,
//                    about_ok_x, about_ok_y, all relative to the dialog frame's top left
#include <cstdio>
#include <cstdlib>

#include <QListWidget>
#include <QPushButton>

#include "platform/qt/install.h"
#include "platform/qt/qt_control_backend.h"
#include "platform/qt/qt_window_backend.h"
#include "platform/user.h"
#include "resources/resource_table.h"

namespace {

BOOL LayoutProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

QWidget* Control(HWND dialog, int16_t id) { return platform::qt::ControlWidgetOf(GetDlgItem(dialog, id)); }

}  // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    RegisterResources(KinlookResources());
    platform::qt::Install();

    const HWND open = CreateDialog(0, "OPEN", 0, LayoutProc);
    auto* list = qobject_cast<QListWidget*>(Control(open, 202));
    if (list == nullptr) return 1;
    for (const char* entry : {"[a]", "[b]"}) SendMessage(GetDlgItem(open, 202), LB_ADDSTRING, 0, entry);
    QWidget* client = platform::qt::ClientWidgetOf(open);
    const QPoint first = list->viewport()->mapTo(client, list->visualItemRect(list->item(0)).center());
    const QPoint second = list->viewport()->mapTo(client, list->visualItemRect(list->item(1)).center());
    std::printf("open_row_x=%d\nopen_row_y=%d\nopen_row_step=%d\n", first.x(), first.y(), second.y() - first.y());

    const HWND about = CreateDialog(0, "ABOUT", 0, LayoutProc);
    QWidget* ok = Control(about, IDOK);
    if (ok == nullptr) return 1;
    const QPoint okCentre = ok->mapTo(platform::qt::ClientWidgetOf(about), ok->rect().center());
    std::printf("about_ok_x=%d\nabout_ok_y=%d\n", okCentre.x(), okCentre.y());
    return 0;
}
