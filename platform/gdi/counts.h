// SPDX-License-Identifier: GPL-3.0-or-later
// Live GDI objects, for tests that check a paint gives back all it took.
#pragma once

#include <cstddef>

namespace platform {

// Created DCs, pens and fonts still alive; stock objects are not counted.
struct GdiCounts {
    size_t dcs = 0;
    size_t pens = 0;
    size_t fonts = 0;

    bool operator==(const GdiCounts&) const = default;
};

GdiCounts CurrentGdiCounts();

}  // namespace platform
