// The procedures of the program's modal dialogs.
#pragma once

#include "platform/win_types.h"

BOOL OPENDLGPROC(HWND hdlg, UINT messg, WPARAM wParam, LPARAM lParam);
BOOL GOTORINDLGPROC(HWND hDlg, UINT messg, WPARAM wParam, LPARAM lParam);
BOOL ABOUTDLGPROC(HWND hdlg, UINT messg, WPARAM wParam, LPARAM lParam);
