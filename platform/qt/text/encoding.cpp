// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/text/encoding.h"

#include <QStringDecoder>

#include "platform/dialogs/system_names.h"

namespace platform::qt {
namespace {

char EncodeCharacter(char16_t unicode) {
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF)) return static_cast<char>(unicode);
    // The 32 codes 0x80..0x9F, found through the decoder so that both directions agree.
    for (int byte = 0x80; byte <= 0x9F; ++byte)
        if (Cp1252ToUnicode(static_cast<unsigned char>(byte)) == unicode) return static_cast<char>(byte);
    return '?';
}

constexpr char32_t kReplacement = 0xFFFD;

// The code point of the well-formed UTF-8 sequence at the start of `bytes` (no overlong form, no
// surrogate, nothing past U+10FFFF) and its length; a length of 0 where none starts there.
struct Utf8Sequence {
    char32_t codePoint = 0;
    size_t size = 0;
};

Utf8Sequence ReadUtf8(std::string_view bytes) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    size_t size = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (bytes.size() < size) return {};
    for (size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, size};
}

// A byte that is no part of a UTF-8 sequence, as Windows-1252 shows it; the five codes the code
// page leaves undefined would show as nothing at all, so they show as the replacement mark.
char32_t StrayByte(unsigned char byte) {
    const char16_t shown = Cp1252ToUnicode(byte);
    return shown >= 0x80 && shown <= 0x9F ? kReplacement : shown;
}

}  // namespace

char16_t Cp1252ToUnicode(unsigned char byte) {
    const char c = static_cast<char>(byte);
    return DecodeCp1252(std::string_view(&c, 1)).at(0).unicode();
}

QString DecodeCp1252(std::string_view text) {
    // Opening the codec costs more than decoding a name, so each thread keeps one.
    thread_local QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

QString BlankControls(QString text) {
    for (QChar& c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) c = u' ';
    return text;
}

QString DecodeDrawnText(std::string_view text) { return BlankControls(DecodeCp1252(text)); }

std::string EncodeCp1252(const QString& text) {
    std::string encoded;
    encoded.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) encoded.push_back(EncodeCharacter(c.unicode()));
    return encoded;
}

QString DecodeSystemName(std::string_view name) {
    QString shown;
    shown.reserve(static_cast<qsizetype>(name.size()));
    while (!name.empty()) {
        const Utf8Sequence sequence = ReadUtf8(name);
        const char32_t codePoint = sequence.size > 0 ? sequence.codePoint : StrayByte(name.front());
        if (QChar::requiresSurrogates(codePoint)) {
            shown += QChar(QChar::highSurrogate(codePoint));
            shown += QChar(QChar::lowSurrogate(codePoint));
        } else {
            shown += QChar(static_cast<char16_t>(codePoint));
        }
        name.remove_prefix(sequence.size > 0 ? sequence.size : 1);
    }
    return shown;
}

QString DecodeWindowText(std::string_view text) {
    QString shown;
    size_t done = 0;
    for (const TextSpan& span : SystemNameSpans(text)) {
        shown += DecodeCp1252(text.substr(done, span.begin - done));
        shown += DecodeSystemName(text.substr(span.begin, span.size));
        done = span.begin + span.size;
    }
    return shown + DecodeCp1252(text.substr(done));
}

}  // namespace platform::qt
