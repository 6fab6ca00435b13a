// SPDX-License-Identifier: GPL-3.0-or-later
// The one measuring rule of the display texts: a text fits when the low 16 bits of its extent,
// unsigned, are at most the width taken as unsigned 16 bits. A negative width is thus 65536
// plus its value, and the empty text always fits.
#pragma once

#include <string>

#include "platform/win_types.h"

bool TextFits(HDC hdc, int16_t iTempWidth, const std::string& text);
