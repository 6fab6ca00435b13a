// SPDX-License-Identifier: GPL-3.0-or-later
// Names by which the program finds its resources.
#pragma once

inline constexpr char szMainMenuName[] = "MainMenu";
inline constexpr char szAppIconName[] = "KinlookIcon";
inline constexpr char szDatabaseIconName[] = "DatabaseIcon";
inline constexpr char szPrinterIconName[] = "PrinterIcon";
