// SPDX-License-Identifier: GPL-3.0-or-later
// What the platform holds alive: DCs, pens, fonts, windows and menus. A paint, a dialog or a
// print job must leave these as it found them.
#pragma once

#include <cstddef>
#include <ostream>

#include "platform/gdi/counts.h"

namespace hardening {

struct LiveObjects {
    platform::GdiCounts gdi;
    size_t windows = 0;
    size_t menus = 0;
    bool operator==(const LiveObjects&) const = default;
};

LiveObjects CurrentLiveObjects();
std::ostream& operator<<(std::ostream& out, const LiveObjects& live);

}  // namespace hardening
