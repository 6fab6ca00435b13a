// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions of the layout's float arithmetic to whole pixels.
#pragma once

#include <climits>
#include <cmath>

// Truncation toward zero. Values beyond int saturate and NaN gives 0, so a degenerate font or
// window can never make the conversion undefined.
inline int Trunc(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
