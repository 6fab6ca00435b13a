// SPDX-License-Identifier: GPL-3.0-or-later
// DlgDirList of 10,000 data files into a dialog's list box on the Qt back end (a list view), offscreen.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/dialogs/dialogs.h"
#include "platform/qt/app/install.h"
#include "platform/user/user.h"
#include "tests/platform/dialogs/test_templates.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory_scope.h"

namespace {

constexpr int kEntries = 10000;

// Answers TRUE to WM_INITDIALOG alone; every other message gets FALSE and is left to the dialog's
// default handling.
BOOL QuietProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

void BM_QtDlgDirListIntoSortedListBox(benchmark::State& state) {
    // The 0 keeps a platform already named in the environment. Qt reads the variable when its
    // application object is made, so it is set before Install.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TempDir tree;
    // 7919 and 10000 share no factor, so each number from 0 to 9999 comes up once, out of order:
    // F0, F7919, F5838. The count checked at the end relies on the names being distinct.
    for (int i = 0; i < kEntries; ++i) tree.file("F" + std::to_string((i * 7919) % kEntries) + ".DAT");
    platform::qt::Install();
    RegisterResources(DialogTestResources());
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", 0, QuietProc);
    WorkingDirectoryScope here(tree.path());
    for (auto _ : state) {
        // A fresh writable buffer each time, as DlgDirList may change the text it is given.
        char pathSpec[] = "*.DAT";
        DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_READWRITE);
        DispatchQueuedMessages();  // and the widget's update
    }
    // The count matches after several runs only if each listing replaces the one before.
    if (SendMessage(GetDlgItem(dialog, kListId), LB_GETCOUNT, 0, 0L) != kEntries) state.SkipWithError("short listing");
    state.SetItemsProcessed(state.iterations() * kEntries);
    DestroyWindow(dialog);
}
BENCHMARK(BM_QtDlgDirListIntoSortedListBox)->Unit(benchmark::kMillisecond);

}  // namespace
