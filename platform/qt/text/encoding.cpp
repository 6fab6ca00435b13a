// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/text/encoding.h"

#include <QStringDecoder>

namespace platform::qt {

char16_t Cp1252ToUnicode(unsigned char byte) {
    const char c = static_cast<char>(byte);
    return DecodeCp1252(std::string_view(&c, 1)).at(0).unicode();
}

QString DecodeCp1252(std::string_view text) {
    // Opening the codec costs more than decoding a name, so each thread keeps one.
    thread_local QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace platform::qt
