// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/case_fold.h"

#include <cstddef>

namespace platform {
namespace {

// Worked out at compile time, so it is ready before any static initializer runs. 'A' (65) becomes
// 97, while '[' (91), just past 'Z', stays 91.
constexpr std::array<unsigned char, 256> kCaseFold = [] {
    std::array<unsigned char, 256> folded{};
    for (std::size_t c = 0; c < folded.size(); ++c)
        folded[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return folded;
}();

}  // namespace

const std::array<unsigned char, 256>& CaseFoldTable() { return kCaseFold; }

}  // namespace platform
