// SPDX-License-Identifier: GPL-3.0-or-later
// Styles of the controls of the dialog templates.
#pragma once

#include "platform/win_types.h"

constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
constexpr DWORD kEditStyle = kControl | WS_BORDER | WS_TABSTOP | ES_LEFT;
constexpr DWORD kTextStyle = kControl | SS_LEFT;
constexpr DWORD kCentredTextStyle = kControl | SS_CENTER;
constexpr DWORD kButtonStyle = kControl | WS_TABSTOP | BS_PUSHBUTTON;
// An unsorted list that notifies its parent, reached by Tab.
constexpr DWORD kListStyle = kControl | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
constexpr DWORD kShadeGroupStyle = kControl | 1;
constexpr DWORD kShadeHorizontalStyle = kControl | 2;
constexpr DWORD kShadeVerticalStyle = kControl | 3;
