// SPDX-License-Identifier: GPL-3.0-or-later
// The procedures of the program's modal dialogs.
#pragma once

#include "platform/win_types.h"

BOOL OPENDLGPROC(HWND hdlg, UINT messg, WPARAM wParam, LPARAM lParam);
BOOL GOTORINDLGPROC(HWND hDlg, UINT messg, WPARAM wParam, LPARAM lParam);
BOOL ABOUTDLGPROC(HWND hdlg, UINT messg, WPARAM wParam, LPARAM lParam);
// Both store the chosen person in TafelOneRIN and end with 1; Cancel ends with 0.
BOOL FINDNAMEDLGPROC(HWND hDlg, UINT messg, WPARAM wParam, LPARAM lParam);
BOOL FAMILYDLGPROC(HWND hDlg, UINT messg, WPARAM wParam, LPARAM lParam);

// True when the directory holds the three database files as the Open dialog requires them before
// it offers OK (each present, in any letter case). For callers that are given a directory directly.
bool DirectoryHoldsDatabase(const char* directory);
