// Menu texts: '&' marks the mnemonic (the next character, shown underlined), "&&" is a plain '&'.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text as shown, without the marks.
std::string MenuLabel(std::string_view text);
// The mnemonic character as written, or '\0' when the text has none.
char MenuMnemonic(std::string_view text);

}  // namespace platform
