// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_window_text.h"

#include <QStringDecoder>

#include "platform/dialogs/system_names.h"
#include "platform/qt/cp1252.h"

namespace platform::qt {

QString DecodeSystemName(std::string_view name) {
    // A byte order mark at the start is part of the name.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // Storing the result as a QString is what runs the decoder, so hasError() is meaningful only
    // afterwards. Being stateless, it also counts a sequence cut off at the end as an error.
    const QString decoded = utf8.decode(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
    return utf8.hasError() ? DecodeCp1252(name) : decoded;
}

// Alternates between plain text and names, with `done` as the first byte not yet decoded. For 20
// bytes with a name at 8 of size 5, bytes 0-7 are Windows-1252, 8-12 the name and 13-19 the tail.
// The spans must ascend without overlapping, or `span.begin - done` would wrap.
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
