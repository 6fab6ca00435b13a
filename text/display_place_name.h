// SPDX-License-Identifier: GPL-3.0-or-later
// A place line: the non-empty levels joined by ", ", then its first and last level, then its last
// level alone, the first that fits.
#pragma once

#include <string>

#include "platform/win_types.h"

std::string GetDisplayPlaceName(HDC hdc, int16_t iTempWidth, const char* Level1, const char* Level2, const char* Level3,
                                const char* Level4);
