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
#include <sanitizer/allocator_interface.h>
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
