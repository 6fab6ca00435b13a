// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/out_of_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "tools/common/removal_on_signal.h"

namespace {

// What the toolkit's start and the page writer take beyond the loaded program, with room to spare
// (measured: about 37 MB for the page, a few MB for a small chart).
constexpr size_t kToolkitRoom = size_t{48} << 20;

[[noreturn]] void EndUncaught() {
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            RemoveRegisteredNow();
            static const char kLine[] = "kinlook-export: out of memory\n";
            if (write(STDERR_FILENO, kLine, sizeof kLine - 1) < 0) {
                // Nothing more to say it with.
            }
            _exit(1);
        } catch (...) {}
    }
    std::abort();
}

}  // namespace

void EndOnOutOfMemory() { std::set_terminate(EndUncaught); }

bool HasRoomForToolkit() {
    void* block =
        mmap(nullptr, kToolkitRoom, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED) return false;
    munmap(block, kToolkitRoom);
    return true;
}
