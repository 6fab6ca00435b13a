// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/user_handles.h"

#include <bitset>

namespace platform {
namespace {
// Handles start at 0x100, clear of the small numbers that cursor and icon handles are.
constexpr unsigned kFirstHandle = 0x0100;
// One past the last handle: the highest is 0xFFFF, which still fits in 16 bits.
constexpr unsigned kHandleCount = 0x10000;

struct HandleSpace {
    std::bitset<kHandleCount> used;
    unsigned next = kFirstHandle;
};

HandleSpace& Space() {
    static HandleSpace space;
    return space;
}
}  // namespace

HANDLE AllocateUserHandle() {
    HandleSpace& space = Space();
    for (unsigned tried = 0; tried < kHandleCount - kFirstHandle; ++tried) {
        const unsigned candidate = space.next;
        space.next = candidate + 1 < kHandleCount ? candidate + 1 : kFirstHandle;
        if (!space.used[candidate]) {
            space.used[candidate] = true;
            return static_cast<HANDLE>(candidate);
        }
    }
    return 0;
}

void ReleaseUserHandle(HANDLE handle) {
    HandleSpace& space = Space();
    if (handle < kFirstHandle || !space.used[handle]) return;
    space.used[handle] = false;
}

}  // namespace platform
