// SPDX-License-Identifier: GPL-3.0-or-later
// The commands around their dialogs. Open: the title, the GoTo items, the table read from the new
// database, the drive and directory given back on a cancel. GoTo RIN: the new root or nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/pedigree_table.h"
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

// Runs the Open, GoTo RIN and About commands with scripted dialog input. A test queues its steps
// first and then sends the command, because the dialog takes them while SendMessage is still
// running. Afterwards it checks the title, the greyed items, the person table and the working
// directory. Browsing really changes the process's working directory, so a later Open in the same
// test starts where the one before it ended.
constexpr uint16_t kDirectoryList = 202;

class DialogCommandsTest : public DialogCommandsFixture {
protected:
    // Called from the base SetUp(), before the working directory changes and the window opens.
    void WriteDatabases(const fs::path& root) override {
        // A single person without parents, so a chart of this database fills slot 1 alone.
        fixture::WriteDatabaseFromText("person 1 | surname=Other | given=Una\n", root / "other");
    }

    std::string Title() { return Windows().frame(hwnd_)->title; }

    // Runs Open; the dialog takes the steps scripted before.
    void Open() { EXPECT_EQ(SendMessage(hwnd_, WM_COMMAND, 10, 0), 0); }

    // The name must be an entry of the directory the dialog is showing at that step, written in
    // brackets as the list shows directories. Steps queued earlier run first; button 1 is OK.
    void OpenDirectory(const std::string& name) {
        Dialogs().doubleClickEntry(kDirectoryList, "[" + name + "]");
        Dialogs().pressButton(1);
        Open();
    }
};

TEST_F(DialogCommandsTest, OkShowsTheDatabaseFromRINOneWithItsDirectoryInTheTitle) {
    FreshLog();
    OpenDirectory("family");
    const std::string family = (root_ / "family").string();
    EXPECT_EQ(Title(), "Kinlook - [" + family + "]");
    EXPECT_STREQ(CurrentDirectory, family.c_str());
    EXPECT_FALSE(Grey(26));
    EXPECT_FALSE(Grey(21));
    EXPECT_EQ(TafelOneRIN, 1);
    EXPECT_EQ(TafelIndividual[1].RIN, 1);
    EXPECT_EQ(TafelIndividual[5].RIN, 5);
    EXPECT_TRUE(platform::FindText(Log(), TafelIndividual[5].DisplayName).has_value());
}

TEST_F(DialogCommandsTest, ASecondDatabaseReplacesEverySlotOfTheFirstAlsoWithRINOneAsRoot) {
    OpenDirectory("family");
    // Makes sure that slot 2 holds someone, or the emptiness checked below would prove nothing.
    ASSERT_EQ(TafelIndividual[2].RIN, 2);
    // The first Open left the working directory in "family", so the dialog must go up one level
    // before "other" is listed.
    Dialogs().doubleClickEntry(kDirectoryList, "[..]");
    OpenDirectory("other");
    EXPECT_EQ(Title(), "Kinlook - [" + (root_ / "other").string() + "]");
    EXPECT_STREQ(TafelIndividual[1].Surname, "OTHER");
    // Both databases have RIN 1 as root. An unchanged root number must not keep the first
    // database's ancestors in the table.
    for (int n = 2; n <= 15; ++n) EXPECT_EQ(TafelIndividual[n].RIN, 0) << "slot " << n;
}

TEST_F(DialogCommandsTest, CancelGivesBackTheDirectoryThatWasCurrentBeforeTheBrowsing) {
    Dialogs().doubleClickEntry(kDirectoryList, "[family]");
    Dialogs().pressButton(2);
    Open();
    // The double click had moved into "family"; cancelling has to undo that.
    EXPECT_EQ(fs::current_path(), root_);
    EXPECT_EQ(Title(), "Kinlook For Windows");
    // The directory is still empty because no database has been accepted.
    EXPECT_EQ(CurrentDirectory[0], '\0');
    EXPECT_TRUE(Grey(26));
    EXPECT_TRUE(Grey(21));
}

TEST_F(DialogCommandsTest, TheTitleHoldsAPathFarLongerThanTheOldEightyCharacters) {
    std::string deep = "a_directory_whose_name_alone_takes_up_a_good_part_of_the_old_limit";
    fs::create_directories(root_ / deep / deep);
    fs::rename(root_ / "family", root_ / deep / deep / "family");
    Dialogs().doubleClickEntry(kDirectoryList, "[" + deep + "]");
    // The same name twice is intended: the second step enters the nested directory of that name.
    Dialogs().doubleClickEntry(kDirectoryList, "[" + deep + "]");
    OpenDirectory("family");
    const std::string path = (root_ / deep / deep / "family").string();
    // The two long names have 66 characters each; with the separators and "family" that makes 141,
    // and the scratch directory's own path adds the rest.
    ASSERT_GT(path.size(), 150u);
    EXPECT_EQ(Title(), "Kinlook - [" + path + "]");
    EXPECT_EQ(TafelIndividual[5].RIN, 5);
}

TEST_F(DialogCommandsTest, GoToRINMakesTheTypedPersonTheRootAndRepaints) {
    OpenDirectory("family");
    FreshLog();
    // 101 is the dialog's edit field here, not the menu command with the same number.
    Dialogs().editText(101, "5");
    Dialogs().pressButton(1);
    EXPECT_EQ(SendMessage(hwnd_, WM_COMMAND, 21, 0), 0);
    EXPECT_EQ(TafelOneRIN, 5);
    EXPECT_EQ(TafelIndividual[1].RIN, 5);
    // In this database the father of person 5 is person 10, so the slots were refilled around the
    // new root.
    EXPECT_EQ(TafelIndividual[2].RIN, 10);
    EXPECT_FALSE(Log().operations.empty());
}

TEST_F(DialogCommandsTest, ACancelledGoToRINChangesNothingAndDoesNotRepaint) {
    OpenDirectory("family");
    // Clears what opening the database painted, so that an empty log means the cancel painted
    // nothing.
    FreshLog();
    Dialogs().editText(101, "5");
    // The number typed is the same as in the accepted case; only the button differs.
    Dialogs().pressButton(2);
    EXPECT_EQ(SendMessage(hwnd_, WM_COMMAND, 21, 0), 0);
    EXPECT_EQ(TafelOneRIN, 1);
    EXPECT_EQ(TafelIndividual[2].RIN, 2);
    EXPECT_TRUE(Log().operations.empty());
}

TEST_F(DialogCommandsTest, AboutReturnsZeroAndLeavesTheViewAlone) {
    Dialogs().pressButton(1);
    EXPECT_EQ(SendMessage(hwnd_, WM_COMMAND, 18, 0), 0);
    // 0 means that no dialog is left open.
    EXPECT_EQ(platform::headless::HeadlessDialogs::newestDialog(), 0);
    EXPECT_EQ(Title(), "Kinlook For Windows");
}

}  // namespace
}  // namespace kinlook_test
