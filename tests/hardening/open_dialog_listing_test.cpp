// SPDX-License-Identifier: GPL-3.0-or-later
// The Open dialog where listing is hard: a directory it may not read, links that loop, and ten
// thousand entries. It always comes up, lists what it can, and offers OK only where it sees the
// three database files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/dialog_procs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/user.h"
#include "state/view_state.h"
#include "tests/hardening/headless_program.h"
#include "tests/hardening/unprivileged.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::headless::HeadlessDialogs;

// Scripts the Open dialog over directories built on disk and checks what its lists, field and OK
// button showed. A test first queues its looks and its input, then calls Run, which opens the
// dialog and lets it work through that queue; a Shown is therefore filled only once Run has
// returned. The dialog starts in the working directory, so each test changes there before Run.
constexpr uint16_t kFileList = 200;
constexpr uint16_t kDirectoryField = 201;
constexpr uint16_t kDirectoryList = 202;

void Touch(const fs::path& file) { std::ofstream{file}; }

// The files are empty, and the tests still expect OK to be enabled: for the dialog it is enough
// that the three names are there.
void DatabaseFiles(const fs::path& dir) {
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) Touch(dir / name);
}

// What the dialog showed at one point of its script.
struct Shown {
    std::vector<std::string> files, directories;
    std::string field;
    bool ok = false;
    std::string cwd;
};

class OpenListingTest : public ::testing::Test {
protected:
    void SetUp() override { hardening::ResetProgramState(); }
    void TearDown() override {
        // Runs before tree_ is destroyed, so the working directory is no longer inside the tree
        // when that goes away.
        if (chdir("/") != 0) ADD_FAILURE() << "cannot leave the test directory";
    }

    // Looks at the dialog now, in the middle of the script.
    static void Look(hardening::HeadlessProgram& program, Shown& shown) {
        // Queued as a step of the script, so a Look placed between two inputs sees the dialog as
        // it stands between them. Both arguments are captured by reference and must outlive Run.
        program.windows().then([&program, &shown] {
            const HWND dialog = HeadlessDialogs::newestDialog();
            shown.files = program.dialogs().control(dialog, kFileList)->entries;
            shown.directories = program.dialogs().control(dialog, kDirectoryList)->entries;
            shown.field = program.dialogs().control(dialog, kDirectoryField)->text;
            shown.ok = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
            shown.cwd = fs::current_path().string();
        });
    }
    // Returns only when the dialog closes, so the queued script has to end with something that
    // closes it, here a press of OK.
    static int16_t Run(hardening::HeadlessProgram& program) {
        return DialogBox(0, "OPEN", program.mainWindow(), OPENDLGPROC);
    }

    TempDir tree_{TempDir::Access::WalkableByAll};
};

std::string Join(const std::vector<std::string>& entries) {
    std::string text;
    // An empty list gives an empty string, which is why the report on the unreadable directory has
    // nothing after "files: ".
    for (const std::string& e : entries) text += (text.empty() ? "" : " ") + e;
    return text;
}

TEST_F(OpenListingTest, ADirectoryItMayNotReadListsNothingButTheWayOut) {
    const fs::path locked = tree_.dir("locked");
    DatabaseFiles(locked);
    tree_.dir("locked/sub");
    const fs::path closed = tree_.dir("open/closed");
    DatabaseFiles(tree_.dir("open"));
    ASSERT_EQ(chmod(locked.c_str(), 0311), 0);  // may be entered, not read
    ASSERT_EQ(chmod(closed.c_str(), 0), 0);     // may not even be entered

    // Root is not held back by permission bits, so the dialog has to run as an ordinary user for
    // the modes above to matter. What it saw comes back as one string, and the comparison is made
    // out here.
    const auto seen = hardening::RunUnprivileged([&] {
        std::string report;
        hardening::HeadlessProgram program;
        // Started in the unreadable directory: nothing of it is listed, so OK stays off.
        if (chdir(locked.c_str()) != 0) return std::string("cannot enter");
        Shown first, afterClosed;
        Look(program, first);
        // Goes from locked up to the top of the tree and down into open. The refused step must
        // leave the dialog there, so the second Look finds the three files of open and OK enabled.
        program.dialogs().doubleClickEntry(kDirectoryList, "[..]");
        program.dialogs().doubleClickEntry(kDirectoryList, "[open]");
        // A double click on a directory that cannot be entered changes nothing.
        program.dialogs().doubleClickEntry(kDirectoryList, "[closed]");
        Look(program, afterClosed);
        program.dialogs().pressButton(IDOK);
        const int16_t result = Run(program);
        report += "files: " + Join(first.files) + "\n";
        report += "directories: " + Join(first.directories) + "\n";
        report += "field: " + first.field + "\n";
        report += std::string("ok: ") + (first.ok ? "on" : "off") + "\n";
        report += "after closed: " + Join(afterClosed.files) + (afterClosed.ok ? " ok on" : " ok off") + " in " +
                  afterClosed.cwd + "\n";
        report += "result " + std::to_string(result) + " " + CurrentDirectory + "\n";
        return report;
    });
    if (!seen) GTEST_SKIP() << "cannot run as an ordinary user here";
    const std::string open = (tree_.path() / "open").string();
    // The entries [-/-], [-~-] and [..] appear although the directory cannot be read, while sub,
    // which does exist in it, is missing. The last line shows that OK returned 1 and stored the
    // path of open.
    EXPECT_EQ(*seen,
              "files: \n"
              "directories: [-/-] [-~-] [..]\n"
              "field: " +
                  locked.string() +
                  "\n"
                  "ok: off\n"
                  "after closed: INDIV2.DAT MARR2.DAT NAME2.DAT ok on in " +
                  open +
                  "\n"
                  "result 1 " +
                  open + "\n");
}

TEST_F(OpenListingTest, LinksThatLoopAreLeftOut) {
    const fs::path here = tree_.dir("links");
    DatabaseFiles(here);
    // The link loop names itself, and a and b name each other, so none of them ever resolves.
    // LOOP.DAT is the same case under a name that would suit the file list. In contrast, self and
    // up lead to real directories and must stay listed.
    fs::create_symlink("loop", here / "loop");
    fs::create_symlink("b", here / "a");
    fs::create_symlink("a", here / "b");
    fs::create_symlink("LOOP.DAT", here / "LOOP.DAT");
    fs::create_symlink(".", here / "self");
    fs::create_symlink("..", here / "up");

    hardening::HeadlessProgram program;
    ASSERT_EQ(chdir(here.c_str()), 0);
    Shown first, inSelf;
    Look(program, first);
    // Every round enters the same directory again. The field must still show the plain path
    // afterwards, not one that has grown by "/self" five times.
    for (int i = 0; i < 5; ++i) program.dialogs().doubleClickEntry(kDirectoryList, "[self]");
    Look(program, inSelf);
    program.dialogs().pressButton(IDOK);
    EXPECT_EQ(Run(program), 1);
    EXPECT_EQ(Join(first.files), "INDIV2.DAT MARR2.DAT NAME2.DAT");
    EXPECT_EQ(Join(first.directories), "[-/-] [-~-] [..] [self] [up]");
    EXPECT_EQ(inSelf.field, here.string());  // the link leads back to the same directory
    EXPECT_TRUE(inSelf.ok);
    EXPECT_STREQ(CurrentDirectory, here.c_str());
}

TEST_F(OpenListingTest, TenThousandEntriesAreAllListed) {
    // 9,000 numbered files, 997 subdirectories and the three database files make exactly 10,000
    // entries.
    const fs::path big = tree_.dir("big");
    char name[32];
    for (int i = 0; i < 9000; ++i) {
        std::snprintf(name, sizeof name, "P%05d.DAT", i);
        Touch(big / name);
    }
    for (int i = 0; i < 997; ++i) {
        std::snprintf(name, sizeof name, "sub%04d", i);
        fs::create_directory(big / name);
    }
    DatabaseFiles(big);

    hardening::HeadlessProgram program;
    ASSERT_EQ(chdir(big.c_str()), 0);
    Shown shown;
    Look(program, shown);
    // Entering the last subdirectory and coming back makes the dialog leave the big directory and
    // return to it before OK is pressed.
    program.dialogs().doubleClickEntry(kDirectoryList, "[sub0996]");
    program.dialogs().doubleClickEntry(kDirectoryList, "[..]");
    program.dialogs().pressButton(IDOK);
    EXPECT_EQ(Run(program), 1);
    ASSERT_EQ(shown.files.size(), 9003u);
    // The ends show the sorting: INDIV2.DAT was created after the numbered files but comes before
    // every P name, and 8999 is the highest number.
    EXPECT_EQ(shown.files.front(), "INDIV2.DAT");
    EXPECT_EQ(shown.files.back(), "P08999.DAT");
    // The 3 are [-/-], [-~-] and [..], which are listed besides the real subdirectories.
    EXPECT_EQ(shown.directories.size(), 997u + 3);
    EXPECT_TRUE(shown.ok);
    EXPECT_STREQ(CurrentDirectory, big.c_str());
}

}  // namespace
