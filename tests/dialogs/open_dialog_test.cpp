// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <optional>

#include "dialogs/dialog_procs.h"
#include "platform/kernel/kernel.h"
#include "state/view_state.h"
#include "tests/dialogs/program_dialog_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory_scope.h"

namespace {

// Plays scripted user input against the program's Open dialog and checks what it lists, when OK is
// enabled and what ends up in the global CurrentDirectory. A test first builds a directory tree,
// then queues clicks, keys and Check lambdas, and last calls RunFrom, which opens the modal dialog
// that the queued steps act on. The lambdas therefore run inside that call, in their place among
// the steps, not where they are written. Each script ends with a step that closes the dialog, so
// that DialogBox returns 1 for OK or 0 for cancel.
constexpr uint16_t kFileList = 200;
constexpr uint16_t kDirectoryField = 201;
constexpr uint16_t kDirectoryList = 202;

// Members are destroyed in reverse order, so here_ ends its hold on the working directory before
// the temporary tree goes.
class OpenDialogTest : public ProgramDialogTest {
protected:
    // Runs the Open dialog from `start` with the scripted steps; its result.
    int16_t RunFrom(const std::filesystem::path& start) {
        // On a second call emplace destroys the previous scope before it makes the new one, so
        // scopes never nest. The scope outlives this call and stays in force until the next one or
        // the end of the test.
        here_.emplace(start);
        return DialogBox(0, "OPEN", mainWindow(), OPENDLGPROC);
    }
    // An empty name list still creates the directory, which gives the case with no files at all.
    void Database(const std::string& dir, const std::vector<std::string>& names) {
        tree.dir(dir);
        for (const std::string& name : names) tree.file(dir + "/" + name);
    }
    // Looks at the open dialog at this point of the script.
    void Check(std::function<void()> check) { windows().then(std::move(check)); }

    TempDir tree;

private:
    std::optional<WorkingDirectoryScope> here_;
};

}  // namespace

TEST_F(OpenDialogTest, OkOnlyWhereTheThreeFilesAre) {
    struct Case {
        std::vector<std::string> files;
        bool ok;
    };
    // One name is missing at a time, so each of the three files is shown to be needed on its own.
    const Case cases[] = {
        {{"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}, true},
        {{"indiv2.dat", "marr2.dat", "name2.dat"}, true},  // names without regard to case
        {{"MARR2.DAT", "NAME2.DAT"}, false},
        {{"INDIV2.DAT", "NAME2.DAT"}, false},
        {{"INDIV2.DAT", "MARR2.DAT"}, false},
        {{"INDIV2.DAT", "MARR2.DAT", "NAME2X.DAT"}, true},  // begins with "name2": counts for it
        {{"INDIV2.DAT", "MARR2.DAT", "NAME2.TXT"}, false},  // not a data file
        {{}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh directory for each case, case0, case1 and so on, keeps the files of one case
        // from counting in the next.
        const std::string dir = "case" + std::to_string(n++);
        Database(dir, c.files);
        // Starts as the opposite of the expected value, so the test fails if the check never runs.
        // The zeros below serve the same end, since both results must be -1.
        bool ok = !c.ok;
        int selected = 0, cursel = 0;
        Check([&] {
            ok = Enabled(IDOK);
            selected = Shown(kFileList).selection;
            // The cast keeps the low 16 bits as a signed number: a result of 65535 becomes -1 and
            // compares equal to LB_ERR.
            cursel = static_cast<int16_t>(SendMessage(GetDlgItem(Dialog(), kFileList), LB_GETCURSEL, 0, 0L));
        });
        // Escape closes the dialog whether or not OK is enabled, so one script serves every case.
        dialogs().pressKey(VK_ESCAPE);
        EXPECT_EQ(RunFrom(tree.path() / dir), 0);
        EXPECT_EQ(ok, c.ok) << dir;
        EXPECT_EQ(selected, -1) << dir;  // no entry stays selected after the check
        EXPECT_EQ(cursel, LB_ERR) << dir;
    }
}

TEST_F(OpenDialogTest, OkStoresTheListedDirectory) {
    Database("db", {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "notes.txt"});
    tree.dir("db/sub");
    Check([&] {
        EXPECT_EQ(Caption(), "Select a directory containing a PAF database");
        EXPECT_EQ(Shown(kDirectoryField).text, (tree.path() / "db").string());
        // notes.txt is in the directory too but must not be listed.
        EXPECT_EQ(Shown(kFileList).entries, (std::vector<std::string>{"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}));
        EXPECT_EQ(Shown(kDirectoryList).entries, (std::vector<std::string>{"[-/-]", "[-~-]", "[..]", "[sub]"}));
        EXPECT_EQ(GetFocus(), GetDlgItem(Dialog(), kDirectoryField));
    });
    dialogs().pressButton(IDOK);
    EXPECT_EQ(RunFrom(tree.path() / "db"), 1);
    EXPECT_STREQ(CurrentDirectory, (tree.path() / "db").c_str());
}

TEST_F(OpenDialogTest, ASingleClickOnADirectoryChangesOnlyTheField) {
    Database("db", {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"});
    tree.dir("db/sub");
    // Filled during the script and compared after the dialog has closed.
    std::vector<std::string> files, directories;
    dialogs().clickEntry(kDirectoryList, "[sub]");
    Check([&] {
        EXPECT_EQ(Shown(kDirectoryField).text, "sub/");
        // The field already names sub while the working directory is still db, which is why OK
        // below stores db and not the text of the field.
        EXPECT_EQ(std::filesystem::current_path(), tree.path() / "db");
        files = Shown(kFileList).entries;
        directories = Shown(kDirectoryList).entries;
        EXPECT_TRUE(Enabled(IDOK));
    });
    dialogs().pressButton(IDOK);  // still takes the listed directory
    EXPECT_EQ(RunFrom(tree.path() / "db"), 1);
    EXPECT_EQ(files.size(), 3u);
    // The two drive entries, [..] and [sub].
    EXPECT_EQ(directories.size(), 4u);
    EXPECT_STREQ(CurrentDirectory, (tree.path() / "db").c_str());
}

TEST_F(OpenDialogTest, DoubleClicksOnDirectoriesMoveTheListing) {
    tree.dir("start");
    Database("families/smith", {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"});
    // The listing moves from start up to the root of the tree, then down to families and on to
    // smith.
    dialogs().doubleClickEntry(kDirectoryList, "[..]");
    dialogs().doubleClickEntry(kDirectoryList, "[families]");
    Check([&] {
        EXPECT_EQ(Shown(kDirectoryField).text, (tree.path() / "families").string());
        // families holds only a subdirectory, so there is no database to open yet.
        EXPECT_FALSE(Enabled(IDOK));
    });
    dialogs().doubleClickEntry(kDirectoryList, "[smith]");
    Check([&] {
        EXPECT_EQ(std::filesystem::current_path(), tree.path() / "families/smith");
        EXPECT_EQ(Shown(kDirectoryField).text, (tree.path() / "families/smith").string());
        EXPECT_EQ(Shown(kFileList).entries.size(), 3u);
        EXPECT_TRUE(Enabled(IDOK));
    });
    dialogs().pressKey(VK_RETURN);
    EXPECT_EQ(RunFrom(tree.path() / "start"), 1);
    EXPECT_STREQ(CurrentDirectory, (tree.path() / "families/smith").c_str());
}

TEST_F(OpenDialogTest, ADoubleClickOnTheHomeDriveListsItsDirectory) {
    const char* oldHome = std::getenv("HOME");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string savedHome = oldHome != nullptr ? oldHome : "";
    Database("home", {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"});
    setenv("HOME", (tree.path() / "home").c_str(), 1);
    // The dialog starts in the home directory itself, so it has to leave before the double click
    // on [-~-] can show a move.
    dialogs().doubleClickEntry(kDirectoryList, "[-/-]");
    Check([&] { EXPECT_EQ(Shown(kDirectoryField).text.substr(0, 1), "/"); });
    dialogs().doubleClickEntry(kDirectoryList, "[-~-]");
    Check([&] {
        EXPECT_EQ(std::filesystem::current_path(), tree.path() / "home");
        EXPECT_TRUE(Enabled(IDOK));
    });
    dialogs().pressKey(VK_ESCAPE);
    EXPECT_EQ(RunFrom(tree.path() / "home"), 0);
    // A variable that was unset is removed again instead of being left as an empty string.
    if (oldHome != nullptr) setenv("HOME", savedHome.c_str(), 1);
    else unsetenv("HOME");
}

TEST_F(OpenDialogTest, ClicksInTheDataFileListDoNothing) {
    // NAME2.DAT is left out, so OK must stay disabled whatever is clicked in the file list.
    Database("db", {"INDIV2.DAT", "MARR2.DAT"});
    tree.dir("db/sub");
    dialogs().clickEntry(kFileList, "MARR2.DAT");
    dialogs().doubleClickEntry(kFileList, "INDIV2.DAT");
    Check([&] {
        EXPECT_EQ(Shown(kDirectoryField).text, (tree.path() / "db").string());
        EXPECT_EQ(Shown(kDirectoryList).entries.size(), 4u);
        EXPECT_EQ(std::filesystem::current_path(), tree.path() / "db");
        EXPECT_FALSE(Enabled(IDOK));
    });
    dialogs().pressButton(IDCANCEL);
    EXPECT_EQ(RunFrom(tree.path() / "db"), 0);
}

TEST_F(OpenDialogTest, CancelAfterMovingLeavesCurrentDirectory) {
    Database("db", {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"});
    tree.dir("other");
    // A marker that no listing can produce, so any write by a cancelled dialog would show.
    lstrcpy(CurrentDirectory, "/previous/database");
    // Goes from other up to the root and down into db, so the cancel comes while a complete
    // database is listed.
    dialogs().doubleClickEntry(kDirectoryList, "[..]");
    dialogs().doubleClickEntry(kDirectoryList, "[db]");
    dialogs().pressButton(IDCANCEL);
    EXPECT_EQ(RunFrom(tree.path() / "other"), 0);
    EXPECT_STREQ(CurrentDirectory, "/previous/database");
    // Escape and the frame's close cancel the same way.
    dialogs().pressKey(VK_ESCAPE);
    // Called without RunFrom because the starting directory makes no difference to a cancel.
    EXPECT_EQ(DialogBox(0, "OPEN", mainWindow(), OPENDLGPROC), 0);
    dialogs().closeFrame();
    EXPECT_EQ(DialogBox(0, "OPEN", mainWindow(), OPENDLGPROC), 0);
    EXPECT_STREQ(CurrentDirectory, "/previous/database");
}

// Each update of the dialog reads the directory anew: what changed since the last one shows.
TEST_F(OpenDialogTest, EachUpdateListsTheDirectoryAsItIsThen) {
    Database("db", {"INDIV2.DAT", "MARR2.DAT"});
    tree.dir("db/sub");
    tree.dir("db/old");
    Check([&] {
        EXPECT_FALSE(Enabled(IDOK));
        // The tree changes while the dialog is open, after its first listing was made.
        tree.file("db/NAME2.DAT");
        tree.dir("db/added");
        std::filesystem::remove(tree.path() / "db/old");
    });
    // Entering sub and coming back makes the dialog list db a second time.
    dialogs().doubleClickEntry(kDirectoryList, "[sub]");
    dialogs().doubleClickEntry(kDirectoryList, "[..]");
    Check([&] {
        EXPECT_EQ(Shown(kFileList).entries, (std::vector<std::string>{"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}));
        EXPECT_EQ(Shown(kDirectoryList).entries,
                  (std::vector<std::string>{"[-/-]", "[-~-]", "[..]", "[added]", "[sub]"}));
        EXPECT_TRUE(Enabled(IDOK));
    });
    dialogs().pressButton(IDOK);
    EXPECT_EQ(RunFrom(tree.path() / "db"), 1);
}

TEST_F(OpenDialogTest, ReturnInTheDirectoryListEntersTheSelectedDirectoryAndThenTakesTheDatabase) {
    tree.dir("start");
    Database("start/smith", {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"});
    dialogs().pressKey(VK_TAB);  // from the field to the directory list
    Check([&] { EXPECT_EQ(GetFocus(), GetDlgItem(Dialog(), kDirectoryList)); });
    dialogs().pressKey(VK_RETURN);  // nothing selected, OK grey: nothing
    dialogs().clickEntry(kDirectoryList, "[smith]");
    // With an entry selected, Return enters that directory and leaves the dialog open.
    dialogs().pressKey(VK_RETURN);
    Check([&] {
        EXPECT_EQ(std::filesystem::current_path(), tree.path() / "start/smith");
        EXPECT_EQ(Shown(kDirectoryField).text, (tree.path() / "start/smith").string());
        EXPECT_TRUE(Enabled(IDOK));
    });
    dialogs().pressKey(VK_RETURN);  // nothing selected in the new listing: OK
    EXPECT_EQ(RunFrom(tree.path() / "start"), 1);
    EXPECT_STREQ(CurrentDirectory, (tree.path() / "start/smith").c_str());
}

TEST_F(OpenDialogTest, APathTypedIntoTheFieldIsListedOnEnterWhenItIsADirectory) {
    tree.dir("start");
    Database("elsewhere/jones", {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"});
    tree.file("elsewhere/plain.txt");
    const std::string elsewhere = (tree.path() / "elsewhere").string();
    dialogs().editText(kDirectoryField, elsewhere + "/missing");
    dialogs().pressKey(VK_RETURN);  // no such directory: nothing changes
    Check([&] {
        EXPECT_EQ(std::filesystem::current_path(), tree.path() / "start");
        char typed[200] = "";
        // Reads the text straight from the control. The size passed includes the terminating zero,
        // so up to 199 characters fit.
        SendMessage(GetDlgItem(Dialog(), kDirectoryField), WM_GETTEXT, sizeof typed, typed);
        EXPECT_EQ(typed, elsewhere + "/missing");
    });
    dialogs().editText(kDirectoryField, elsewhere + "/plain.txt");
    dialogs().pressKey(VK_RETURN);  // a file is not listed
    Check([&] { EXPECT_EQ(std::filesystem::current_path(), tree.path() / "start"); });
    dialogs().editText(kDirectoryField, elsewhere);
    dialogs().pressKey(VK_RETURN);
    Check([&] {
        EXPECT_EQ(std::filesystem::current_path(), tree.path() / "elsewhere");
        EXPECT_EQ(Shown(kDirectoryField).text, elsewhere);
        EXPECT_EQ(Shown(kDirectoryList).entries, (std::vector<std::string>{"[-/-]", "[-~-]", "[..]", "[jones]"}));
        EXPECT_FALSE(Enabled(IDOK));
    });
    // Resolves to elsewhere/jones, since the previous Enter made elsewhere the working directory.
    dialogs().editText(kDirectoryField, "jones");  // relative to the listed directory
    dialogs().pressKey(VK_RETURN);
    Check([&] { EXPECT_TRUE(Enabled(IDOK)); });
    dialogs().pressKey(VK_RETURN);  // the field shows the listed directory again: OK
    EXPECT_EQ(RunFrom(tree.path() / "start"), 1);
    EXPECT_STREQ(CurrentDirectory, (tree.path() / "elsewhere/jones").c_str());
}
