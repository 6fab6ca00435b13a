#include <cstdio>
#include <unistd.h>

#include "data/pedigree_table.h"
#include "platform/kernel/kernel.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/user.h"
#include "shell/commands.h"
#include "shell/view_state.h"

namespace {
const char szTitleFormat[] = "Kinlook - [%s]";
}

void OpenDatabase(HWND hwnd) {
    const int iDrive = getdisk();
    char szOldDirectory[kPathBufferSize];
    // Without a readable working directory there is nothing to return to.
    const bool bHaveOldDirectory = getcwd(szOldDirectory, sizeof szOldDirectory) != nullptr;

    if (DialogBox(hInst1, "OPEN", hwnd, lpfnOpenDlgProc) == 1) {
        char szDirectory[kPathBufferSize];
        if (getcwd(szDirectory, sizeof szDirectory) == nullptr) szDirectory[0] = '\0';
        char szTitle[sizeof szTitleFormat + kPathBufferSize];
        snprintf(szTitle, sizeof szTitle, szTitleFormat, szDirectory);
        SetWindowText(hwnd, szTitle);
        TafelOneRIN = 1;
        EnableMenuItem(GetMenu(hwnd), kCmdGoToPrimary, MF_ENABLED);
        EnableMenuItem(GetMenu(hwnd), kCmdGoToRIN, MF_ENABLED);
        EmptyTafel();
        UPDATETAFEL(TafelOneRIN);
        Repaint(hwnd);
        return;
    }
    setdisk(iDrive);
    // When the old directory went away meanwhile, the working directory stays where the dialog left it.
    if (bHaveOldDirectory && chdir(szOldDirectory) != 0) return;
}
