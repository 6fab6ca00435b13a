// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/allocated_bytes.h"

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KINLOOK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KINLOOK_ASAN 1
#endif

#ifdef KINLOOK_ASAN
// The sanitizer runtime's own count; declared here, as GCC installs no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace hardening {

size_t AllocatedBytes() {
#ifdef KINLOOK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace hardening
