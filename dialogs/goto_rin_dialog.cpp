// SPDX-License-Identifier: GPL-3.0-or-later
// Asking for the RIN of the person to put in the root position.
#include <cstdlib>

#include "dialogs/dialog_procs.h"
#include "platform/win16.h"
#include "state/view_state.h"

namespace {
// Takes a RIN from the user and stores it in TafelOneRIN as the new root. The field starts with a
// valid number, each change of it then enables or disables OK, and OK reads the text once more and
// stores it. The dialog ends with 1 after OK and with 0 after Cancel, which leaves TafelOneRIN as
// it was.
constexpr int16_t IDC_RIN_FIELD = 101;
constexpr int16_t kRinBufferSize = 6;  // five characters and the NUL
}  // namespace

BOOL GOTORINDLGPROC(HWND hDlg, UINT messg, WPARAM wParam, LPARAM lParam) {
    char RINbuff[10] = "";

    switch (messg) {
    case WM_INITDIALOG: {
        SetWindowText(hDlg, "Goto RIN:");
        EnableMenuItem(GetSystemMenu(hDlg, FALSE), SC_CLOSE, MF_GRAYED);
        const HWND hField = GetDlgItem(hDlg, IDC_RIN_FIELD);
        // Five characters and the NUL fill the 6 bytes read back later, and 65000 needs no more.
        SendMessage(hField, EM_LIMITTEXT, 5, 0L);
        SendMessage(hField, WM_SETTEXT, 0, "1");
        SendMessage(hField, EM_SETSEL, 0, MAKELPARAM(0, 10));
        return 1;
    }

    case WM_COMMAND: {
        const WORD wNotify = HIWORD(static_cast<DWORD>(lParam));
        switch (wParam) {
        case IDOK:
            // Command 1 arrives only while OK is enabled, that is while the field holds 1 to 65000.
            SendMessage(GetDlgItem(hDlg, IDC_RIN_FIELD), WM_GETTEXT, kRinBufferSize, RINbuff);
            TafelOneRIN = static_cast<uint16_t>(atol(RINbuff));
            EndDialog(hDlg, 1);
            break;
        case IDCANCEL:
            EndDialog(hDlg, 0);
            break;
        case IDC_RIN_FIELD:
            if (wNotify == EN_CHANGE) {
                const HWND hField = GetDlgItem(hDlg, IDC_RIN_FIELD);
                auto cc = static_cast<int16_t>(SendMessage(hField, WM_GETTEXTLENGTH, 0, 0L));
                if (cc > 0) {
                    SendMessage(hField, WM_GETTEXT, kRinBufferSize, RINbuff);
                    // Text without a leading number reads as 0 and is refused, while "12ab" reads
                    // as 12 and passes. The range is tested in 32 bits because 65537 cut to 16
                    // bits would become 1.
                    const int32_t TempRIN = static_cast<int32_t>(atol(RINbuff));
                    if (TempRIN < 1 || TempRIN > 65000) cc = 0;
                }
                EnableWindow(GetDlgItem(hDlg, IDOK), cc != 0 ? TRUE : FALSE);
            }
            break;
        default:
            break;
        }
        return 1;
    }

    default:
        return 0;
    }
}
