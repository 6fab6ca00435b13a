// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/case_fold.h"

#include <cctype>
#include <cstddef>

namespace platform {

// The static table is filled once, on the first call, so a later change of locale does not alter
// it.
const std::array<unsigned char, 256>& CaseFoldTable() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> folded{};
        for (int c = 0; c < 256; ++c) folded[static_cast<std::size_t>(c)] = static_cast<unsigned char>(std::tolower(c));
        return folded;
    }();
    return table;
}

}  // namespace platform
