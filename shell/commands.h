// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu commands and its click navigation.
#pragma once

#include "platform/win_types.h"
#include "resources/resource_ids.h"

// WM_COMMAND: 0 for every command but Print, whose result is the print job's.
LRESULT DoCommand(HWND hwnd, WPARAM wParam);
// Project, Open: the Open dialog and, on OK, the new database from RIN 1.
void OpenDatabase(HWND hwnd);
// The database of a directory named at start, opened as the Open dialog's OK does; FALSE, with one
// line on standard error and nothing changed, when it cannot be opened or holds no database.
BOOL OpenDatabaseDirectory(HWND hwnd, const char* lpszDirectory);
// WM_LBUTTONDOWN: an ancestor's name band makes that ancestor the root.
LRESULT ClickAncestor(HWND hwnd, LPARAM lParam);
// The history of roots (root_history.h) on the main window: started with the root of a database
// just opened, told of every other new root, walked by Back and Forward; each keeps the Back and
// Forward items grey while there is nothing to go to.
void StartHistory(HWND hwnd);
void NoteRootShown(HWND hwnd);
void GoBackInHistory(HWND hwnd);
void GoForwardInHistory(HWND hwnd);
// Backspace and Alt+Left (WM_SYSKEYDOWN) go back, Alt+Right forward; FALSE for any other key.
BOOL HistoryKey(HWND hwnd, UINT messg, WPARAM wParam);
// WM_KEYDOWN: the chart's keys move the focused slot, make its person the root or copy it.
LRESULT ChartKey(HWND hwnd, WPARAM wParam);
// Every change of root goes through here: rin becomes the root, the table is filled for it, the
// focus goes back to the root, and the chart is repainted (or painted when the window is first shown).
// The history is the caller's: a new root is noted, Back and Forward walk it.
void ShowRoot(HWND hwnd, uint16_t rin);
// Invalidates the whole client area and paints it before returning.
void Repaint(HWND hwnd);
