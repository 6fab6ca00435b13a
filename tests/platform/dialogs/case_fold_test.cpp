// SPDX-License-Identifier: GPL-3.0-or-later
// The letter case that the list boxes and listing patterns disregard: the same in every locale.
#include "platform/dialogs/case_fold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialogs/control_list_box.h"

namespace {

TEST(CaseFold, FoldsTheAsciiCapitalsAndLeavesEveryOtherByte) {
    for (int byte = 0; byte < 256; ++byte) {
        const int expected = byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
        EXPECT_EQ(platform::FoldCase(static_cast<char>(byte)), expected) << "byte " << byte;
    }
}

TEST(CaseFold, ASortedListingOrdersTheSystemsNamesByTheirBytesAboveAscii) {
    // UTF-8 names: "\xC3\x89mile" and "\xC3\xA9mile" (capital and small e acute) differ in their second
    // byte, as do "\xC3\x8A" and "\xC3\x9A", which Windows-1252 letters folded alike would merge.
    std::vector<std::string> listing = {"zoe",          "\xC3\xA9mile", "Zeta", "\xC3\x9A",
                                        "\xC3\x89mile", "\xC3\x8A",     "ZOE",  "\xE2\x82\xAC"};
    platform::SortListTexts(listing);
    EXPECT_EQ(listing, (std::vector<std::string>{"Zeta", "zoe", "ZOE", "\xC3\x89mile", "\xC3\x8A", "\xC3\x9A",
                                                 "\xC3\xA9mile", "\xE2\x82\xAC"}));
}

}  // namespace
