// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/view_state.h"

// Defines the view state with its values at program start: four fixed generations, hence 2^4 - 1 =
// 15 as the highest slot, and RIN 1 as the root.
int16_t iGenerations = 4;
int16_t iPreviousGenerations = 4;
int16_t iGenerationsAuto = 0;
int16_t iMaxShownTafel = 15;
uint16_t TafelOneRIN = 1;
char CurrentDirectory[kPathBufferSize] = "";
int16_t iFocusTafel = 1;
int16_t bFocusShown = 0;
HCURSOR hcurArrow = 0;
HCURSOR hcurWait = 0;
HINSTANCE hInst1 = 0;
DLGPROC lpfnOpenDlgProc = nullptr;
DLGPROC lpfnAboutDlgProc = nullptr;
DLGPROC lpfnGotoRINDlgProc = nullptr;

const char szProgName[] = "ProgName";
