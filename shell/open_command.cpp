// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/database_index.h"
#include "data/pedigree_table.h"
#include "dialogs/dialog_procs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"
#include "shell/commands.h"
#include "state/view_state.h"

namespace {
const char szTitleFormat[] = "Kinlook - [%s]";

// The new database in the working directory: its title, RIN 1 as root, the GoTo items, every slot
// read anew. A window not yet shown paints when it is first shown.
void ShowOpenedDatabase(HWND hwnd) {
    char szDirectory[kPathBufferSize];
    if (getcwd(szDirectory, sizeof szDirectory) == nullptr) szDirectory[0] = '\0';
    char szTitle[sizeof szTitleFormat + kPathBufferSize];
    snprintf(szTitle, sizeof szTitle, szTitleFormat, szDirectory);
    SetWindowText(hwnd, szTitle);
    TafelOneRIN = 1;
    EnableMenuItem(GetMenu(hwnd), kCmdGoToPrimary, MF_ENABLED);
    EnableMenuItem(GetMenu(hwnd), kCmdGoToRIN, MF_ENABLED);
    EnableMenuItem(GetMenu(hwnd), kCmdGoToName, MF_ENABLED);
    EnableMenuItem(GetMenu(hwnd), kCmdGoToFamily, MF_ENABLED);
    ForgetDatabaseIndex();
    StartHistory(hwnd);
    EmptyTafel();
    ShowRoot(hwnd, TafelOneRIN);
}

}  // namespace

void OpenDatabase(HWND hwnd) {
    const int iDrive = getdisk();
    char szOldDirectory[kPathBufferSize];
    // Without a readable working directory there is nothing to return to.
    const bool bHaveOldDirectory = getcwd(szOldDirectory, sizeof szOldDirectory) != nullptr;

    if (DialogBox(hInst1, "OPEN", hwnd, lpfnOpenDlgProc) == 1) {
        ShowOpenedDatabase(hwnd);
        return;
    }
    setdisk(iDrive);
    // When the old directory went away meanwhile, the working directory stays where the dialog left it.
    if (bHaveOldDirectory && chdir(szOldDirectory) != 0) return;
}

BOOL OpenDatabaseDirectory(HWND hwnd, const char* lpszDirectory) {
    char szOldDirectory[kPathBufferSize];
    const bool bHaveOldDirectory = getcwd(szOldDirectory, sizeof szOldDirectory) != nullptr;
    if (chdir(lpszDirectory) != 0) {
        fprintf(stderr, "kinlook: cannot open the database directory %s: %s\n", lpszDirectory, strerror(errno));
        return FALSE;
    }
    if (!DirectoryHoldsDatabase(".") || getcwd(CurrentDirectory, sizeof CurrentDirectory) == nullptr) {
        fprintf(stderr, "kinlook: %s is not a database directory: it must hold INDIV2.DAT, MARR2.DAT and NAME2.DAT\n",
                lpszDirectory);
        if (bHaveOldDirectory && chdir(szOldDirectory) != 0) return FALSE;
        return FALSE;
    }
    ShowOpenedDatabase(hwnd);
    return TRUE;
}
