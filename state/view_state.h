// SPDX-License-Identifier: GPL-3.0-or-later
// The view state of the main window: the root, the generations shown, the database's directory, the
// cursors and the dialog procedure instances. The main window, its paint and its dialogs set it; the
// pedigree table, the chart, the printout and the dialogs read it, so it sits below all of them.
#pragma once

#include <climits>
#include <cstdint>

#include "platform/win_types.h"

// Path buffers hold any path the system allows.
constexpr int kPathBufferSize = PATH_MAX;

extern int16_t iGenerations;                    // generations shown: 2 to 6 after a paint, 0 right after Auto
extern int16_t iPreviousGenerations;            // the count in force before the last fixed choice
extern int16_t iGenerationsAuto;                // 1 when the paint chooses the count from the window size
extern int16_t iMaxShownTafel;                  // highest slot shown: 2^iGenerations - 1
extern uint16_t TafelOneRIN;                    // RIN of the root person
extern char CurrentDirectory[kPathBufferSize];  // directory of the open database, empty before
extern int16_t iFocusTafel;                     // the chart's focused slot: 1 for every new root
extern int16_t bFocusShown;                     // 1 once a chart key was pressed: the paint marks the focused slot
extern HCURSOR hcurArrow;
extern HCURSOR hcurWait;
extern HINSTANCE hInst1;
extern DLGPROC lpfnOpenDlgProc;
extern DLGPROC lpfnAboutDlgProc;
extern DLGPROC lpfnGotoRINDlgProc;

extern const char szProgName[];  // the window class name
