// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/text/control_text.h"

#include "platform/qt/text/encoding.h"

namespace platform::qt {
namespace {

char EncodeCharacter(char16_t unicode) {
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF)) return static_cast<char>(unicode);
    // The 32 codes 0x80..0x9F, found through the decoder so that both directions agree.
    for (int byte = 0x80; byte <= 0x9F; ++byte)
        if (Cp1252ToUnicode(static_cast<unsigned char>(byte)) == unicode) return static_cast<char>(byte);
    return '?';
}

}  // namespace

std::string EncodeCp1252(const QString& text) {
    std::string encoded;
    encoded.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) encoded.push_back(EncodeCharacter(c.unicode()));
    return encoded;
}

}  // namespace platform::qt
