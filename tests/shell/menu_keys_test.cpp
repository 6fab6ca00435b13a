// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard rule on the program's own menu bar, whose titles share two mnemonics: the title each
// typed character opens, from a closed bar and while the menu stays in use.
#include "platform/user/menu_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/menu_model.h"
#include "platform/user/user.h"
#include "tests/support/main_window_harness.h"

namespace kinlook_test {
namespace {

struct KeySequence {
    const char* typed;                // one character per key, typed one after the other in one use of the menu
    std::vector<std::string> opened;  // the title each key opens; "" where none opens
};

class MenuKeysTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        bar_ = platform::CreateMenuFromResource("MainMenu");
        ASSERT_NE(bar_, 0);
    }
    void TearDown() override {
        platform::DestroyMenuTree(bar_);
        MainWindowTest::TearDown();
    }

    // Types the keys into one use of the menu that starts with the bar closed.
    std::vector<std::string> Type(const char* keys) const {
        std::vector<std::string> opened;
        int last = -1;
        for (const char* key = keys; *key != '\0'; ++key) {
            const int title = platform::TitleForMnemonic(bar_, *key, last);
            if (title >= 0) last = title;
            opened.push_back(title < 0 ? "" : platform::MenuLabel(platform::MenuItemAt(bar_, title)->text));
        }
        return opened;
    }

    HMENU bar_ = 0;
};

TEST_F(MenuKeysTest, EachKeyOpensTheFirstTitleWithItAfterTheOneOpenedLast) {
    const std::vector<KeySequence> sequences = {
        {"P", {"Project"}},
        {"PP", {"Project", "Print"}},
        {"PPP", {"Project", "Print", "Project"}},
        {"G", {"GoTo"}},
        {"GGG", {"GoTo", "Generations", "GoTo"}},
        {"p", {"Project"}},  // without regard to case
        {"gG", {"GoTo", "Generations"}},
        {"GP", {"GoTo", "Print"}},  // from GoTo on, Print comes before Project
        {"GGP", {"GoTo", "Generations", "Project"}},
        {"PGP", {"Project", "GoTo", "Print"}},
        {"X", {""}},
        {"PXP", {"Project", "", "Print"}},  // a key no title has leaves the menu where it was
        {"2", {""}},                        // an item's mnemonic is no title's
        {"&", {""}},
    };
    for (const KeySequence& sequence : sequences) EXPECT_EQ(Type(sequence.typed), sequence.opened) << sequence.typed;
}

TEST_F(MenuKeysTest, ItemsAreFoundInTheirPopupGreyedOrNotAndSeparatorsNever) {
    const HMENU project = platform::MenuItemAt(bar_, 0)->popup;
    const HMENU goTo = platform::MenuItemAt(bar_, 1)->popup;
    const HMENU generations = platform::MenuItemAt(bar_, 3)->popup;
    EXPECT_EQ(platform::ItemForMnemonic(project, 'o'), 0);
    EXPECT_EQ(platform::ItemForMnemonic(project, 'E'), 4);
    EXPECT_EQ(platform::ItemForMnemonic(project, 'P'), -1);  // so that P moves on to the next title
    EXPECT_EQ(platform::ItemForMnemonic(generations, '6'), 5);
    EXPECT_EQ(platform::ItemForMnemonic(generations, 'G'), -1);
    EnableMenuItem(goTo, 21, MF_GRAYED);
    EXPECT_EQ(platform::ItemForMnemonic(goTo, 'r'), 2);
    EXPECT_EQ(platform::ItemForMnemonic(goTo, '\0'), -1);
    EXPECT_EQ(platform::ItemForMnemonic(0, 'O'), -1);
    EXPECT_EQ(platform::TitleForMnemonic(0, 'P', -1), -1);
}

TEST(MnemonicMatchTest, OnlyTheMarkedCharacterMatches) {
    EXPECT_TRUE(platform::MnemonicMatches("&Open...", 'o'));
    EXPECT_TRUE(platform::MnemonicMatches("E&xit", 'X'));
    EXPECT_FALSE(platform::MnemonicMatches("E&xit", 'E'));
    EXPECT_FALSE(platform::MnemonicMatches("Fish && &Chips", '&'));
    EXPECT_TRUE(platform::MnemonicMatches("Fish && &Chips", 'c'));
    EXPECT_FALSE(platform::MnemonicMatches("Plain", 'P'));
    EXPECT_FALSE(platform::MnemonicMatches("Trailing&", '\0'));
}

}  // namespace
}  // namespace kinlook_test
