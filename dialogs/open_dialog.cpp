// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the directory of a database: OK only while the listed directory holds the three files.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "dialogs/dialog_procs.h"
#include "platform/win16.h"
#include "state/view_state.h"

namespace {

constexpr int16_t IDC_DIRECTORY_TEXT = 201;
constexpr int16_t IDC_FILE_LIST = 200;
constexpr int16_t IDC_DIRECTORY_LIST = 202;

const char szFileSpec[] = "*.DAT";
const UINT iFileAttrib = DDL_READWRITE;
const UINT iDirAttrib = DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY;
// The beginnings of the three database files' names in the data-file list.
const char szFile1[] = "name2";
const char szFile2[] = "marr2";
const char szFile3[] = "indiv2";

// Enables OK when the data-file list holds all three database files.
void CheckDatabaseFiles(HWND hdlg) {
    const HWND hFileList = GetDlgItem(hdlg, IDC_FILE_LIST);
    const auto file1 = static_cast<int16_t>(SendMessage(hFileList, LB_SELECTSTRING, static_cast<WPARAM>(-1), szFile1));
    const auto file2 = static_cast<int16_t>(SendMessage(hFileList, LB_SELECTSTRING, static_cast<WPARAM>(-1), szFile2));
    const auto file3 = static_cast<int16_t>(SendMessage(hFileList, LB_SELECTSTRING, static_cast<WPARAM>(-1), szFile3));
    SendMessage(hFileList, LB_SETCURSEL, static_cast<WPARAM>(-1), 0L);
    const BOOL allthree = (file1 != LB_ERR && file2 != LB_ERR && file3 != LB_ERR) ? 1 : 0;
    EnableWindow(GetDlgItem(hdlg, IDOK), allthree);
}

// Lists the subdirectories and drives, then the data files, of the directory the path names.
void ListDirectory(HWND hdlg, char* pathSpec) {
    DlgDirList(hdlg, pathSpec, IDC_DIRECTORY_LIST, IDC_DIRECTORY_TEXT, iDirAttrib);
    DlgDirList(hdlg, pathSpec, IDC_FILE_LIST, IDC_DIRECTORY_TEXT, iFileAttrib);
    CheckDatabaseFiles(hdlg);
}

// Enter in the directory field and in the directory list, which the dialog manager would take for OK.
WNDPROC lpfnDirectoryTextProc = nullptr;
WNDPROC lpfnDirectoryListProc = nullptr;

// The field holds a path the user typed (or a directory chosen in the list): not the listed directory.
bool TypedDirectory(HWND hField, char* path, size_t size) {
    const int16_t length = static_cast<int16_t>(SendMessage(hField, WM_GETTEXT, static_cast<WPARAM>(size), path));
    char here[kPathBufferSize];
    return length > 0 && (getcwd(here, sizeof here) == nullptr || strcmp(path, here) != 0);
}

// Enter on a typed path lists that directory when there is one; otherwise nothing changes.
LRESULT DIRECTORYTEXTPROC(HWND hwnd, UINT messg, WPARAM wParam, LPARAM lParam) {
    static char achTyped[kPathBufferSize];
    if (messg == WM_GETDLGCODE && wParam == VK_RETURN && TypedDirectory(hwnd, achTyped, sizeof achTyped - 6))
        return DLGC_WANTALLKEYS;
    if (messg == WM_KEYDOWN && wParam == VK_RETURN) {
        struct stat info;
        if (TypedDirectory(hwnd, achTyped, sizeof achTyped - 6) && stat(achTyped, &info) == 0 &&
            S_ISDIR(info.st_mode)) {
            strcat(achTyped, "/*.dat");
            ListDirectory(GetParent(hwnd), achTyped);
        }
        return 0;
    }
    return CallWindowProc(lpfnDirectoryTextProc, hwnd, messg, wParam, lParam);
}

// Enter on a selected directory or drive moves there, as a double click does.
LRESULT DIRECTORYLISTPROC(HWND hwnd, UINT messg, WPARAM wParam, LPARAM lParam) {
    const auto selected = [hwnd] { return SendMessage(hwnd, LB_GETCURSEL, 0, 0L) != LB_ERR; };
    if (messg == WM_GETDLGCODE && wParam == VK_RETURN && selected()) return DLGC_WANTALLKEYS;
    if (messg == WM_KEYDOWN && wParam == VK_RETURN) {
        if (selected()) SendMessage(GetParent(hwnd), WM_COMMAND, IDC_DIRECTORY_LIST, MAKELPARAM(hwnd, LBN_DBLCLK));
        return 0;
    }
    return CallWindowProc(lpfnDirectoryListProc, hwnd, messg, wParam, lParam);
}

}  // namespace

BOOL OPENDLGPROC(HWND hdlg, UINT messg, WPARAM wParam, LPARAM lParam) {
    // Directory names may be as long as the system allows, and the pattern is appended to them.
    static char achWild[kPathBufferSize];
    static char achBuff[kPathBufferSize];

    switch (messg) {
    case WM_INITDIALOG:
        lstrcpy(achWild, szFileSpec);
        ListDirectory(hdlg, achWild);
        lpfnDirectoryTextProc = SubclassWindow(GetDlgItem(hdlg, IDC_DIRECTORY_TEXT), DIRECTORYTEXTPROC);
        lpfnDirectoryListProc = SubclassWindow(GetDlgItem(hdlg, IDC_DIRECTORY_LIST), DIRECTORYLISTPROC);
        return 1;

    case WM_COMMAND: {
        const WORD wNotify = HIWORD(static_cast<DWORD>(lParam));
        switch (wParam) {
        case IDOK:
            // A directory whose path cannot be read back is not offered as the database.
            if (getcwd(CurrentDirectory, sizeof CurrentDirectory) != nullptr) EndDialog(hdlg, 1);
            break;
        case IDCANCEL:
            EndDialog(hdlg, 0);
            break;
        case IDC_DIRECTORY_LIST:
            if (wNotify == LBN_SELCHANGE) {
                DlgDirSelectEx(hdlg, achBuff, sizeof achBuff, IDC_DIRECTORY_LIST);
                SendMessage(GetDlgItem(hdlg, IDC_DIRECTORY_TEXT), WM_SETTEXT, 0, achBuff);
            } else if (wNotify == LBN_DBLCLK) {
                DlgDirSelectEx(hdlg, achBuff, sizeof achBuff - 5, IDC_DIRECTORY_LIST);
                strcat(achBuff, "*.dat");
                ListDirectory(hdlg, achBuff);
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

bool DirectoryHoldsDatabase(const char* directory) {
    // The dialog's data-file list of that directory, searched as CheckDatabaseFiles searches it.
    const char* const files[] = {szFile1, szFile2, szFile3};
    return DlgDirListHolds(directory, szFileSpec, iFileAttrib, files) != FALSE;
}
