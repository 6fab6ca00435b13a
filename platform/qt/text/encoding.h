// SPDX-License-Identifier: GPL-3.0-or-later
// Single-byte text as the ANSI character set (Windows-1252) shows it.
#pragma once

#include <QString>
#include <string_view>

namespace platform::qt {

// Qt's own codec: 0xA0..0xFF and 0x00..0x7F are Latin-1; 0x80..0x9F carry the code page's own
// characters; the five codes the code page leaves undefined map to the C1 control of the same value.
char16_t Cp1252ToUnicode(unsigned char byte);

QString DecodeCp1252(std::string_view text);

}  // namespace platform::qt
