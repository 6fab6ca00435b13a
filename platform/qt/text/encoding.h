// SPDX-License-Identifier: GPL-3.0-or-later
// Texts between the program's single bytes and Qt's strings. The program's texts are Windows-1252
// (the ANSI character set); the file-system names in the texts of windows and controls
// (platform/dialogs/system_names.h) are in the system's encoding; what the user types into a
// native widget goes back as single bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

// Qt's own codec: 0xA0..0xFF and 0x00..0x7F are Latin-1; 0x80..0x9F carry the code page's own
// characters; the five codes the code page leaves undefined map to the C1 control of the same value.
char16_t Cp1252ToUnicode(unsigned char byte);

QString DecodeCp1252(std::string_view text);

// A text as it is drawn and measured, on the screen, the page and in pictures: a control character,
// and a character of a byte the code page leaves undefined (a C1 control), is a blank, as the GEDCOM
// export writes it. Renderers draw them each their own way, some as a missing glyph's box.
QString DecodeDrawnText(std::string_view text);
QString BlankControls(QString text);

// Characters the ANSI code page (Windows-1252) cannot show become '?'.
std::string EncodeCp1252(const QString& text);

// Each well-formed UTF-8 sequence as UTF-8, and each byte outside one as Windows-1252 (the five
// bytes the code page leaves undefined as the replacement mark U+FFFD).
QString DecodeSystemName(std::string_view name);

// A window's or control's text as the user reads it: its file-system names decoded as system
// names, the rest as Windows-1252.
QString DecodeWindowText(std::string_view text);

}  // namespace platform::qt
