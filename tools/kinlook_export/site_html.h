// SPDX-License-Identifier: GPL-3.0-or-later
// Building HTML text: every text of the database goes in through Escaped, so none can make markup.
#pragma once

#include <string>
#include <string_view>

// Appends the UTF-8 text with &, <, >, " and ' as character references.
void AppendEscaped(std::string& html, std::string_view text);
std::string Escaped(std::string_view text);

// The number with a comma between each three digits: "65,535".
std::string GroupedNumber(unsigned number);
