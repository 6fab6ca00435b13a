// SPDX-License-Identifier: GPL-3.0-or-later
// GoTo, Name... and Family... around their dialogs, and Back and Forward from the menu and the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/pedigree_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/headless/dialog_backend.h"
#include "platform/user/menu_model.h"
#include "platform/user/user.h"
#include "state/view_state.h"
#include "tests/shell/dialog_commands_fixture.h"
#include "tests/support/main_window_harness.h"
#include "tools/fixture/description_parser.h"

namespace kinlook_test {
namespace {

namespace fs = std::filesystem;

// Drives the find commands of the main window through scripted dialogs, then checks the root, the
// table and the grey menu items. A test queues its edits, keys and clicks first and sends the
// command last; the script runs while the dialog is open, and SendMessage returns once the dialog
// has closed. What can be seen only in an open dialog is copied out by a Windows().then step
// queued between the inputs. The databases lie in a scratch directory, and a test opens the one it
// needs by name.
constexpr uint16_t kDirectoryList = 202;
constexpr uint16_t kNameField = 301;
constexpr uint16_t kPersonList = 303;
constexpr uint16_t kFamilyList = 401;
constexpr uint16_t kFamilyLabel = 402;
constexpr WPARAM kName = 200;
constexpr WPARAM kFamily = 201;
constexpr WPARAM kBack = 202;
constexpr WPARAM kForward = 203;

// Marriage 3 has no wife and the place of marriage 5 has an empty part, for the row that says not
// recorded and for a place shown without a gap.
constexpr const char* kMarried = R"(
person 1 | surname=Root | given=Rolf
person 2 | surname=Lane | given=Mary
person 4 | surname=Root | given=Ben | parents=5
marriage 5 | husband=1 | wife=2 | date=12.3.1870 | place=Ashford, , Kent, England
marriage 3 | husband=1
)";

class FindCommandsTest : public DialogCommandsFixture {
protected:
    void WriteDatabases(const fs::path& root) override {
        fixture::WriteDatabaseFromText(kMarried, root / "married");
        std::string many;
        // 620 persons are 120 more than the 500 the Name list shows.
        for (int r = 1; r <= 620; r++)
            many += "person " + std::to_string(r) + " | surname=Many | given=P" + std::to_string(r) + "\n";
        fixture::WriteDatabaseFromText(many, root / "many");
    }

    LRESULT Command(WPARAM id) { return SendMessage(hwnd_, WM_COMMAND, id, 0); }
    // Looks up a control of the dialog opened last. That dialog must still be open, which is why
    // the tests call this inside a then step and copy the entries or text they want to check
    // later.
    const platform::headless::HeadlessControl& Shown(uint16_t id) {
        return *Dialogs().control(GetDlgItem(platform::headless::HeadlessDialogs::newestDialog(), id));
    }
    // Opens a database of the scratch directory, from wherever the Open dialog starts.
    void OpenDirectory(const std::string& name) {
        // A second call in the same test needs this too: the bracketed name is an entry of the
        // list for the directory where the dialog starts.
        fs::current_path(root_);
        Dialogs().doubleClickEntry(kDirectoryList, "[" + name + "]");
        Dialogs().pressButton(IDOK);
        EXPECT_EQ(Command(10), 0);
    }
    void Key(UINT messg, WPARAM key) { EXPECT_EQ(SendMessage(hwnd_, messg, key, 0), 0); }
};

TEST_F(FindCommandsTest, TheNewItemsAreGreyWithoutADatabaseAndBackAndForwardWhileThereIsNothingToGoTo) {
    for (WPARAM id : {kName, kFamily, kBack, kForward}) EXPECT_TRUE(Grey(id)) << id;
    FreshLog();
    // The commands are sent although their items are grey, and the key goes past the menu
    // altogether; the empty log shows that neither painted anything.
    for (WPARAM id : {kBack, kForward}) EXPECT_EQ(Command(id), 0);
    Key(WM_KEYDOWN, VK_BACK);
    EXPECT_TRUE(Log().operations.empty());
    OpenDirectory("family");
    EXPECT_FALSE(Grey(kName));
    EXPECT_FALSE(Grey(kFamily));
    EXPECT_TRUE(Grey(kBack));
    EXPECT_TRUE(Grey(kForward));
}

TEST_F(FindCommandsTest, NameFamilyBackAndForwardWalkThroughTheRoots) {
    OpenDirectory("family");
    Dialogs().editText(kNameField, "grandma");
    Dialogs().pressKey(VK_RETURN);  // nothing selected: the first match
    EXPECT_EQ(Command(kName), 0);
    EXPECT_EQ(TafelOneRIN, 5);
    // Slot 2 is the root's father: person 5 has marriage 5 as parents, and its husband is 10.
    EXPECT_EQ(TafelIndividual[2].RIN, 10);
    EXPECT_FALSE(Grey(kBack));
    EXPECT_TRUE(Grey(kForward));

    std::vector<std::string> family;
    std::string label;
    Windows().then([&] {
        family = Shown(kFamilyList).entries;
        label = Shown(kFamilyLabel).text;
    });
    Dialogs().clickEntry(kFamilyList, "      Child: FATHER, Bert  (2)");
    Dialogs().pressButton(IDOK);
    EXPECT_EQ(Command(kFamily), 0);
    EXPECT_EQ(label, "Family of GRANDMA, Erna  (5):");
    EXPECT_EQ(family, (std::vector<std::string>{"Father: AHNE, Jens  (10)", "Mother: AHNE, Karla  (11)",
                                                "Spouse: GRANDPA, Dirk  (4)", "      Child: FATHER, Bert  (2)"}));
    EXPECT_EQ(TafelOneRIN, 2);

    // The roots so far are 1, 5 and 2. Backspace and Alt+Left each go one step back, to 5 and then
    // to 1, where nothing older is left.
    Key(WM_KEYDOWN, VK_BACK);
    EXPECT_EQ(TafelOneRIN, 5);
    Key(WM_SYSKEYDOWN, VK_LEFT);
    EXPECT_EQ(TafelOneRIN, 1);
    EXPECT_EQ(TafelIndividual[2].RIN, 2);  // the table was read for the root given back
    EXPECT_TRUE(Grey(kBack));
    EXPECT_FALSE(Grey(kForward));
    Key(WM_SYSKEYDOWN, VK_RIGHT);
    EXPECT_EQ(TafelOneRIN, 5);
    EXPECT_EQ(Command(kForward), 0);
    EXPECT_EQ(TafelOneRIN, 2);
    EXPECT_TRUE(Grey(kForward));
    EXPECT_EQ(Command(kBack), 0);
    EXPECT_EQ(TafelOneRIN, 5);
    Key(WM_KEYDOWN, VK_LEFT);  // Left without Alt is not Back
    EXPECT_EQ(TafelOneRIN, 5);

    EXPECT_EQ(Command(26), 0);  // Primary after a Back: the forward part goes
    EXPECT_EQ(TafelOneRIN, 1);
    EXPECT_TRUE(Grey(kForward));
    // Primary made the history 1, 5, 1, without the 2, so one step back gives 5.
    EXPECT_EQ(Command(kBack), 0);
    EXPECT_EQ(TafelOneRIN, 5);

    OpenDirectory("married");  // a new database, a new history
    EXPECT_TRUE(Grey(kBack));
    EXPECT_TRUE(Grey(kForward));
}

TEST_F(FindCommandsTest, UpAndDownInTheFieldMoveInTheListAndEnterTakesTheSelection) {
    struct Case {
        const char* typed;
        std::vector<WPARAM> keys;
        uint16_t root;
    };
    // The first Down selects the first match, so three of them reach the third, 22; Page Down goes
    // to 23, and Up from there to 22. The last case types the given name before the surname, the
    // other way round from the list.
    const Case cases[] = {
        {"old", {}, 20},  // OLD Nils, OLD Olga, OLDER Paul, OLDER Rita
        {"old", {VK_DOWN}, 20},
        {"old", {VK_DOWN, VK_DOWN, VK_DOWN}, 22},
        {"old", {VK_NEXT}, 23},  // a page down stops at the last
        {"old", {VK_NEXT, VK_UP}, 22},
        {"old", {VK_DOWN, VK_UP, VK_UP}, 20},  // stops at the first
        {"old", {VK_NEXT, VK_PRIOR}, 20},
        {"rita older", {}, 23},
    };
    OpenDirectory("family");
    for (const Case& c : cases) {
        Dialogs().editText(kNameField, c.typed);
        for (WPARAM key : c.keys) Dialogs().pressKey(key);
        Dialogs().pressKey(VK_RETURN);
        EXPECT_EQ(Command(kName), 0);
        EXPECT_EQ(TafelOneRIN, c.root) << c.typed << " after " << c.keys.size() << " keys";
    }
}

TEST_F(FindCommandsTest, AboveFiveHundredMatchesTheListSaysHowManyMoreAndCancelChangesNothing) {
    OpenDirectory("many");
    std::vector<std::string> entries;
    // Starts as true, so that the check for false also fails if the step never runs.
    bool okEnabled = true;
    Windows().then([&] { entries = Shown(kPersonList).entries; });
    // Case does not matter, and p61 also finds the longer names that begin with it: 61 and 610 to
    // 619, eleven rows in all, but not P161.
    Dialogs().editText(kNameField, "p61 MANY");
    Windows().then([&] {
        std::vector<std::string> expected = {"MANY, P61  (61)"};
        for (int r = 610; r <= 619; r++)
            expected.push_back("MANY, P" + std::to_string(r) + "  (" + std::to_string(r) + ")");
        EXPECT_EQ(Shown(kPersonList).entries, expected);
    });
    Dialogs().editText(kNameField, "nobody");
    Windows().then([&] {
        okEnabled = IsWindowEnabled(GetDlgItem(platform::headless::HeadlessDialogs::newestDialog(), IDOK)) != 0;
    });
    Dialogs().pressKey(VK_ESCAPE);
    // Clears what opening the database painted, so that the empty log below speaks for the
    // cancelled command alone.
    FreshLog();
    EXPECT_EQ(Command(kName), 0);
    ASSERT_EQ(entries.size(), 501u);  // everyone matches the empty field
    EXPECT_EQ(entries[0], "MANY, P1  (1)");
    EXPECT_EQ(entries[500], "... and 120 more: type more of the name");
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(TafelOneRIN, 1);
    EXPECT_TRUE(Log().operations.empty());
    EXPECT_TRUE(Grey(kBack));
}

TEST_F(FindCommandsTest, AFamilyShowsEachMarriageWithItsDateAndPlaceAndOnlyPersonsCanBeChosen) {
    OpenDirectory("married");
    std::vector<std::string> entries;
    bool okOnPerson = false;
    bool okOnMarriage = true;
    const auto ok = [] {
        return IsWindowEnabled(GetDlgItem(platform::headless::HeadlessDialogs::newestDialog(), IDOK)) != 0;
    };
    Windows().then([&] {
        entries = Shown(kFamilyList).entries;
        okOnPerson = ok();
    });
    Dialogs().clickEntry(kFamilyList, "      Married: 12 Mar 1870, Ashford, Kent, England");
    Windows().then([&] { okOnMarriage = ok(); });
    Dialogs().pressKey(VK_RETURN);  // OK is grey: nothing
    // The Return before this left the dialog open, so the double click is what closes it, with 4
    // as the new root.
    Dialogs().doubleClickEntry(kFamilyList, "      Child: ROOT, Ben  (4)");
    EXPECT_EQ(Command(kFamily), 0);
    EXPECT_EQ(entries, (std::vector<std::string>{
                           "Parents: not recorded", "Spouse: not recorded", "Spouse: LANE, Mary  (2)",
                           "      Married: 12 Mar 1870, Ashford, Kent, England", "      Child: ROOT, Ben  (4)"}));
    EXPECT_TRUE(okOnPerson);  // Mary, the first person, is selected at the opening
    EXPECT_FALSE(okOnMarriage);
    EXPECT_EQ(TafelOneRIN, 4);
}

}  // namespace
}  // namespace kinlook_test
