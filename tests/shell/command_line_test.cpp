// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's command line: what each form asks for, and the directory it names opened as the Open
// dialog's OK opens one, or refused with one line on standard error and nothing changed.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/pedigree_table.h"
#include "platform/user/menu_model.h"
#include "platform/user/user.h"
#include "platform/user/window_table.h"
#include "shell/commands.h"
#include "shell/kinlook.h"
#include "state/view_state.h"
#include "tests/fixtures/family_database.h"
#include "tests/support/main_window_harness.h"
#include "tests/support/temp_dir.h"

namespace kinlook_test {
namespace {

namespace fs = std::filesystem;

// Covers the two steps from a command line to a shown database. ParseCommandLine sorts the
// arguments into an action, a directory and an error text; Parse calls it with the program name in
// front, as main would receive it. OpenDatabaseDirectory then enters the directory and loads its
// database, which needs a main window and changes the process's working directory, so those tests
// run in a fixture that restores it. Success is read from the title, the menu, the global table
// and the drawing log; a refusal must leave all of these alone and write one exact line.
COMMAND_LINE Parse(std::vector<std::string> args) {
    std::vector<const char*> argv{"kinlook"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, EachFormGivesItsActionDirectoryOrError) {
    const TempDir temp;
    const fs::path base = temp.path();
    fs::create_directories(base / "db");
    // Empty files are enough, since the expected results depend only on the name and on whether it
    // belongs to a file or a directory.
    WriteBytes(base / "db" / "indiv2.dat", {});
    WriteBytes(base / "db" / "NAME2.DAT", {});
    fs::create_directories(base / "INDIV2.DAT");  // a directory so named stands for itself
    const std::string db = (base / "db").string();
    struct Case {
        std::vector<std::string> args;
        COMMAND_ACTION action;
        std::string directory;
        std::string error;
    };
    // After "--" everything is a directory, even "--help" or "-". An unknown option is reported by
    // its own name, and an empty argument is an error, whereas no argument at all is a plain run.
    const Case cases[] = {
        {{}, COMMAND_ACTION::Run, "", ""},
        {{db}, COMMAND_ACTION::Run, db, ""},
        {{db + "/indiv2.dat"}, COMMAND_ACTION::Run, db, ""},                // any letter case
        {{db + "/NAME2.DAT"}, COMMAND_ACTION::Run, db + "/NAME2.DAT", ""},  // only INDIV2.DAT stands for its directory
        {{(base / "INDIV2.DAT").string()}, COMMAND_ACTION::Run, (base / "INDIV2.DAT").string(), ""},
        {{"/no/such/place"}, COMMAND_ACTION::Run, "/no/such/place", ""},  // refused when it is opened
        {{"--help"}, COMMAND_ACTION::Help, "", ""},
        {{"-h"}, COMMAND_ACTION::Help, "", ""},
        {{"--version"}, COMMAND_ACTION::Version, "", ""},
        {{"--bogus", "--version"}, COMMAND_ACTION::Version, "", ""},  // wins over what else is wrong
        {{"--", "--help"}, COMMAND_ACTION::Run, "--help", ""},
        {{"--", "-"}, COMMAND_ACTION::Run, "-", ""},
        {{"--bogus"}, COMMAND_ACTION::UsageError, "", "kinlook: unknown option '--bogus'"},
        {{"-x", db}, COMMAND_ACTION::UsageError, "", "kinlook: unknown option '-x'"},
        {{db, "other"},
         COMMAND_ACTION::UsageError,
         "",
         "kinlook: only one database directory can be given, not also 'other'"},
        {{""}, COMMAND_ACTION::UsageError, "", "kinlook: the database directory is empty"},
    };
    for (const Case& c : cases) {
        // The guard is needed because front() on an empty argument list is undefined.
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        const COMMAND_LINE line = Parse(c.args);
        // All three fields are compared in each case, so a directory left over beside an error, or
        // an error beside a run, fails too.
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.directory, c.directory) << shown;
        EXPECT_EQ(line.error, c.error) << shown;
    }
    const std::string version(szVersionLine);
    // The literals around KINLOOK_VERSION are joined at compile time, so the macro has to be a
    // string literal.
    EXPECT_EQ(version, "kinlook " KINLOOK_VERSION "\n");
}

// A family database in the test's own folder (tests run side by side), which is the working directory.
class CommandLineStartTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        root_ = fs::canonical(temp_.path());
        WriteFamilyDatabase(root_ / "family");
        startDirectory_ = fs::current_path();
        fs::current_path(root_);
    }
    void TearDown() override {
        fs::current_path(startDirectory_);
        MainWindowTest::TearDown();
    }

    TempDir temp_;
    fs::path root_;
    fs::path startDirectory_;
};

// The same with the main window open.
class CommandLineOpenTest : public CommandLineStartTest {
protected:
    void SetUp() override {
        CommandLineStartTest::SetUp();
        OpenMainWindow();
    }
    bool Grey(UINT id) { return (platform::FindMenuCommand(GetMenu(hwnd_), id)->flags & MF_GRAYED) != 0; }
    std::string Title() { return Windows().frame(hwnd_)->title; }
};

TEST_F(CommandLineOpenTest, ADatabaseDirectoryOpensAsTheOpenDialogsOkOpensIt) {
    fs::create_symlink(root_ / "family", root_ / "link");
    FreshLog();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(OpenDatabaseDirectory(hwnd_, "link"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::string family = (root_ / "family").string();
    EXPECT_EQ(Title(), "Kinlook - [" + family + "]");  // the working directory's own path, as the dialog gives it
    EXPECT_STREQ(CurrentDirectory, family.c_str());
    EXPECT_EQ(fs::current_path(), root_ / "family");
    EXPECT_FALSE(Grey(26));
    EXPECT_FALSE(Grey(21));
    EXPECT_EQ(TafelOneRIN, 1);
    EXPECT_EQ(TafelIndividual[5].RIN, 5);
    EXPECT_TRUE(platform::FindText(Log(), TafelIndividual[5].DisplayName).has_value());
}

TEST_F(CommandLineOpenTest, WhatHoldsNoDatabaseIsRefusedWithOneLineAndChangesNothing) {
    fs::create_directories(root_ / "partial");
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", ".NAME2.DAT"}) WriteBytes(root_ / "partial" / name, {});
    fs::create_directories(root_ / "named" / "NAME2.DAT");  // a directory is not the file
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT"}) WriteBytes(root_ / "named" / name, {});
    WriteBytes(root_ / "plain.txt", {});
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"partial", "kinlook: partial is not a database directory: it must hold INDIV2.DAT, MARR2.DAT and NAME2.DAT\n"},
        {"named", "kinlook: named is not a database directory: it must hold INDIV2.DAT, MARR2.DAT and NAME2.DAT\n"},
        {"missing", "kinlook: cannot open the database directory missing: No such file or directory\n"},
        {"plain.txt", "kinlook: cannot open the database directory plain.txt: Not a directory\n"},
    };
    for (const Case& c : cases) {
        FreshLog();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(OpenDatabaseDirectory(hwnd_, c.path)) << c.path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
        EXPECT_EQ(fs::current_path(), root_) << c.path;
        EXPECT_EQ(Title(), "Kinlook For Windows") << c.path;
        EXPECT_EQ(CurrentDirectory[0], '\0') << c.path;
        EXPECT_TRUE(Grey(26)) << c.path;
        EXPECT_TRUE(Log().operations.empty()) << c.path;  // no repaint
    }
}

// The database named on the command line is open before the window first shows: the first title
// shown is the database's, and the window is painted once, with its chart.
TEST_F(CommandLineStartTest, TheFirstTitleShownIsTheDatabasesAndTheChartPaintsOnce) {
    HWND seen = 0;
    Windows().then([&] {
        seen = platform::WindowsInCreationOrder().front();
        const platform::headless::HeadlessFrame* frame = Windows().frame(seen);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->titlesShown, std::vector<std::string>{"Kinlook - [" + (root_ / "family").string() + "]"});
        EXPECT_EQ(frame->presents, 1);
        ASSERT_NE(frame->presentedLog, nullptr);
        EXPECT_TRUE(platform::FindText(*frame->presentedLog, TafelIndividual[5].DisplayName).has_value());
        Windows().closeFromFrame(seen);
    });
    EXPECT_EQ(WINMAIN(1, 0, "family", SW_SHOWNORMAL), 0);
    EXPECT_NE(seen, 0);
}

}  // namespace
}  // namespace kinlook_test
