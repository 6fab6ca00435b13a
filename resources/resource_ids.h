// SPDX-License-Identifier: GPL-3.0-or-later
// The command ids of the main menu: the menu resource carries them, the main window's commands and the
// status line's menu help answer to them.
#pragma once

#include "platform/win_types.h"

constexpr WPARAM kCmdOpen = 10;
constexpr WPARAM kCmdAbout = 18;
constexpr WPARAM kCmdExit = 19;
constexpr WPARAM kCmdGoToRIN = 21;
constexpr WPARAM kCmdGoToPrimary = 26;
constexpr WPARAM kCmdPrint = 71;
constexpr WPARAM kCmdGenerationsAuto = 101;
constexpr WPARAM kCmdGenerations2 = 102;  // 102 to 106: n generations at 100 + n
constexpr WPARAM kCmdGenerations3 = 103;
constexpr WPARAM kCmdGenerations4 = 104;
constexpr WPARAM kCmdGenerations5 = 105;
constexpr WPARAM kCmdGenerations6 = 106;
constexpr WPARAM kCmdGoToName = 200;
constexpr WPARAM kCmdGoToFamily = 201;
constexpr WPARAM kCmdGoBack = 202;
constexpr WPARAM kCmdGoForward = 203;
