// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs made from templates, their keyboard focus and the directory listing they show.
#pragma once

#include <span>

#include "platform/user/user.h"

int16_t DialogBox(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC dialogProc);
HWND CreateDialog(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC dialogProc);
void EndDialog(HWND dialog, int16_t result);
BOOL IsDialogMessage(HWND dialog, MSG* msg);
HWND GetDlgItem(HWND dialog, int16_t id);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
int16_t DlgDirList(HWND dialog, char* pathSpec, int16_t listBoxId, int16_t staticPathId, UINT fileType);
// TRUE when the files DlgDirList would list of directory for a file-name pattern and a DDL_ file type
// hold, for each of the prefixes, an entry that begins with it as LB_SELECTSTRING finds one: what a
// dialog's list would show, without the dialog. Neither the working directory nor a list changes.
BOOL DlgDirListHolds(const char* directory, const char* pattern, UINT fileType, std::span<const char* const> prefixes);
// Copies the selected entry as a path prefix into buffer, cut to bufferSize with its NUL.
BOOL DlgDirSelectEx(HWND dialog, char* buffer, int16_t bufferSize, int16_t listBoxId);
// The desktop's dialog for the name of a file to save, modal to ofn->hwndOwner. TRUE with the
// chosen path in ofn->lpstrFile; FALSE when the user cancelled, or the path does not fit there.
BOOL GetSaveFileName(OPENFILENAME* ofn);
