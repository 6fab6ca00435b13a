// SPDX-License-Identifier: GPL-3.0-or-later
// Two 16-bit coordinates in one DWORD, x low and y high, as MoveTo and SetViewportOrg return them.
#pragma once

#include "platform/win_types.h"

namespace platform::gdi {

inline DWORD PackPoint(int x, int y) {
    return static_cast<DWORD>(static_cast<uint16_t>(x)) | (static_cast<DWORD>(static_cast<uint16_t>(y)) << 16);
}

}  // namespace platform::gdi
