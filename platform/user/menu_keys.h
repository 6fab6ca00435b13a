// SPDX-License-Identifier: GPL-3.0-or-later
// The classic keyboard rule of menus whose titles may share a mnemonic ("&Project", "&Print").
//
// A typed character matches a text's mnemonic without regard to ASCII letter case. From a closed
// menu bar the first title with it opens. While the menu is in use, the search starts after the
// title opened last and wraps round, so that typing the letter again moves on to the next title
// with it. Greyed items and titles count: they are highlighted, only never chosen.
#pragma once

#include <string_view>

#include "platform/win_types.h"

namespace platform {

bool MnemonicMatches(std::string_view text, char typed);

// The position of the title of `bar` that `typed` opens; `after` is the title opened last in this
// use of the menu, -1 when none was. -1 when no title has that mnemonic.
int TitleForMnemonic(HMENU bar, char typed, int after);

// The position of the first item of `popup` with that mnemonic; -1 for none.
int ItemForMnemonic(HMENU popup, char typed);

}  // namespace platform
