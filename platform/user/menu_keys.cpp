// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/menu_keys.h"

#include "platform/user/menu_model.h"
#include "platform/user/user.h"

namespace platform {
namespace {

// Bytes outside a-z pass unchanged, whatever the locale, so accented letters match only in the
// same case.
char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool ItemMatches(const MenuItem& item, char typed) {
    return (item.flags & MF_SEPARATOR) == 0 && MnemonicMatches(item.text, typed);
}

}  // namespace

bool MnemonicMatches(std::string_view text, char typed) {
    const char mnemonic = MenuMnemonic(text);
    // MenuMnemonic returns '\0' for a text without a mnemonic; that must not match a typed '\0'.
    return mnemonic != '\0' && typed != '\0' && FoldAscii(mnemonic) == FoldAscii(typed);
}

int TitleForMnemonic(HMENU bar, char typed, int after) {
    const Menu* menu = LookUpMenu(bar);
    if (menu == nullptr) return -1;
    const int count = static_cast<int>(menu->items.size());
    // With 5 titles and `after` 3, the order is 4, 0, 1, 2, 3: the title opened last comes last,
    // and is found again if no other matches. When `after` is the last position, the modulo below
    // wraps the start to 0.
    const int start = after >= 0 && after < count ? after + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int position = (start + step) % count;
        if (ItemMatches(menu->items[static_cast<size_t>(position)], typed)) return position;
    }
    return -1;
}

int ItemForMnemonic(HMENU popup, char typed) {
    const Menu* menu = LookUpMenu(popup);
    if (menu == nullptr) return -1;
    for (size_t position = 0; position < menu->items.size(); ++position)
        if (ItemMatches(menu->items[position], typed)) return static_cast<int>(position);
    return -1;
}

}  // namespace platform
