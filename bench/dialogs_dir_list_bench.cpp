// SPDX-License-Identifier: GPL-3.0-or-later
// Listing a directory of 10,000 data files: the bare listing, and DlgDirList into a sorted list box
// of a headless dialog (the core's sorted insertion and the control messages).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/dir_list.h"
#include "platform/headless/dialog_backend.h"
#include "platform/headless/install.h"
#include "platform/user/user.h"
#include "tests/platform/dialogs/test_templates.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory_scope.h"

namespace {

constexpr int kEntries = 10000;

const TempDir& BigDirectory() {
    static const auto tree = [] {
        auto made = std::make_unique<TempDir>();
        // Names in no particular order, so that the sorted insertion does real work.
        for (int i = 0; i < kEntries; ++i) made->file("F" + std::to_string((i * 7919) % kEntries) + ".DAT");
        return made;
    }();
    return *tree;
}

BOOL QuietProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

void BM_ListDirectoryEntries(benchmark::State& state) {
    const std::string dir = BigDirectory().path().string();
    for (auto _ : state) benchmark::DoNotOptimize(platform::ListDirectoryEntries(dir, "*.DAT", DDL_READWRITE, false));
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ListDirectoryEntries)->Unit(benchmark::kMillisecond);

void BM_DlgDirListIntoSortedListBox(benchmark::State& state) {
    const auto session = platform::headless::Install();
    platform::headless::HeadlessDialogSession dialogs(session->windows());
    RegisterResources(DialogTestResources());
    const HWND dialog = CreateDialog(0, "FORM", 0, QuietProc);
    WorkingDirectoryScope here(BigDirectory().path());
    for (auto _ : state) {
        char pathSpec[] = "*.DAT";
        DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_READWRITE);
    }
    if (SendMessage(GetDlgItem(dialog, kListId), LB_GETCOUNT, 0, 0L) != kEntries) state.SkipWithError("short listing");
    state.SetItemsProcessed(state.iterations() * kEntries);
    DestroyWindow(dialog);
    RegisterResources(nullptr);
}
BENCHMARK(BM_DlgDirListIntoSortedListBox)->Unit(benchmark::kMillisecond);

}  // namespace
