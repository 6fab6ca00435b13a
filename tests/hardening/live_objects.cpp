// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/live_objects.h"

#include "platform/user/window_system.h"

namespace hardening {

// Combines the platform's drawing counts with its window and menu counts into one snapshot, so
// that two moments can be compared with == and printed readably when they differ.
LiveObjects CurrentLiveObjects() {
    const platform::WindowSystemCounts counts = platform::CurrentWindowSystemCounts();
    return {platform::CurrentGdiCounts(), counts.windows, counts.menus};
}

std::ostream& operator<<(std::ostream& out, const LiveObjects& live) {
    return out << live.gdi.dcs << " DCs, " << live.gdi.pens << " pens, " << live.gdi.fonts << " fonts, " << live.windows
               << " windows, " << live.menus << " menus";
}

}  // namespace hardening
