// SPDX-License-Identifier: GPL-3.0-or-later
// Every byte of the ANSI character set (Windows-1252) decoded, alone and within a text, and read back.
#include "platform/qt/text/encoding.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using platform::qt::Cp1252ToUnicode;
using platform::qt::DecodeCp1252;
using platform::qt::EncodeCp1252;

namespace {

// 0x80..0x9F as the code page shows them; the five undefined codes stay the C1 control of the same value.
constexpr std::array<char16_t, 32> kCodePage80To9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

char16_t Expected(int byte) {
    return byte >= 0x80 && byte <= 0x9F ? kCodePage80To9F[byte - 0x80] : static_cast<char16_t>(byte);
}

std::string AllBytes() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
    return bytes;
}

TEST(Cp1252Test, EachByteDecodesToItsCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char c = static_cast<char>(byte);
        const QString decoded = DecodeCp1252(std::string_view(&c, 1));
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded[0].unicode(), Expected(byte));
        EXPECT_EQ(Cp1252ToUnicode(static_cast<unsigned char>(byte)), Expected(byte));
    }
}

TEST(Cp1252Test, AllBytesInOneTextKeepTheirOrderAndNuls) {
    const QString decoded = DecodeCp1252(AllBytes());
    ASSERT_EQ(decoded.size(), 256);
    for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(decoded[byte].unicode(), Expected(byte)) << byte;
    EXPECT_TRUE(DecodeCp1252("").isEmpty());
}

TEST(Cp1252Test, EveryByteReadsBackAsItself) { EXPECT_EQ(EncodeCp1252(DecodeCp1252(AllBytes())), AllBytes()); }

}  // namespace
