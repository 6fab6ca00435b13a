// SPDX-License-Identifier: GPL-3.0-or-later
// The heap in use by the process, from the sanitizer's allocator when it runs, else from malloc.
#pragma once

#include <cstddef>

namespace hardening {

size_t AllocatedBytes();

}  // namespace hardening
