// SPDX-License-Identifier: GPL-3.0-or-later
// Database directories with awkward paths, opened through CurrentDirectory and through the Open
// dialog: 300 characters, a name that is not UTF-8, and a path longer than the system lets a
// process read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/pedigree_table.h"
#include "dialogs/dialog_procs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/user.h"
#include "shell/commands.h"
#include "state/view_state.h"
#include "tests/fixtures/description_input.h"
#include "tests/hardening/headless_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr uint16_t kDirectoryList = 202;
constexpr uint16_t kDirectoryField = 201;

const char kFamily[] = R"(
person 1 | surname=Weit | given=Anna | parents=1
person 2 | surname=Weit | given=Karl
marriage 1 | husband=2
)";

class DirectoryPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hardening::ResetProgramState();
        input_ = kinlook_test::InputFromDescription(kFamily);
    }
    void TearDown() override {
        if (chdir("/") != 0) ADD_FAILURE() << "cannot leave the database directory";
    }
    fs::path Database(const std::string& relative) {
        const fs::path dir = tree_.dir(relative);
        fuzz::WriteDatabaseFiles(input_, dir);
        return dir;
    }
    // Project, Open from the database's parent: a double click on its entry, then OK.
    void OpenThroughTheDialog(hardening::HeadlessProgram& program, const fs::path& db) {
        ASSERT_EQ(chdir(db.parent_path().c_str()), 0);
        program.dialogs().doubleClickEntry(kDirectoryList, "[" + db.filename().string() + "]");
        program.windows().then(
            [&] { shown_ = program.dialogs().control(HeadlessDialogsNewest(), kDirectoryField)->text; });
        program.dialogs().pressButton(IDOK);
        DoCommand(program.mainWindow(), kCmdOpen);
    }
    static HWND HeadlessDialogsNewest() { return platform::headless::HeadlessDialogs::newestDialog(); }
    void ExpectOpened(hardening::HeadlessProgram& program, const fs::path& db) {
        EXPECT_EQ(shown_, db.string());
        EXPECT_EQ(std::string(CurrentDirectory), db.string());
        EXPECT_EQ(program.windows().frame(program.mainWindow())->title, "Kinlook - [" + db.string() + "]");
        EXPECT_EQ(TafelIndividual[1].RIN, 1);
        EXPECT_STREQ(TafelIndividual[1].Given1, "Anna");
        EXPECT_EQ(TafelIndividual[2].RIN, 2);
    }

    TempDir tree_{TempDir::Access::WalkableByAll};
    fuzz::DatabaseInput input_;
    std::string shown_;
};

TEST_F(DirectoryPathsTest, AThreeHundredCharacterPath) {
    const fs::path db = Database(std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(90, 'c'));
    ASSERT_GT(db.string().size(), 300u);
    kinlook_test::FillFromInput(input_, db, 3);
    EXPECT_STREQ(TafelIndividual[1].Given1, "Anna");
    EXPECT_EQ(fs::current_path(), db);

    hardening::ResetProgramState();
    hardening::HeadlessProgram program;
    OpenThroughTheDialog(program, db);
    ExpectOpened(program, db);
}

TEST_F(DirectoryPathsTest, ANameThatIsNotUtf8) {
    const fs::path db = Database("db-\xFF\xFE\x80-\xC3\x28");
    kinlook_test::FillFromInput(input_, db, 3);
    EXPECT_STREQ(TafelIndividual[1].Given1, "Anna");

    hardening::ResetProgramState();
    hardening::HeadlessProgram program;
    OpenThroughTheDialog(program, db);
    ExpectOpened(program, db);
}

// Deeper than PATH_MAX: the directory can be entered step by step, but no path buffer holds its
// path, so the Open dialog does not offer it, and nothing changes.
TEST_F(DirectoryPathsTest, APathLongerThanTheSystemReadsBackIsNotOffered) {
    const std::string step(250, 'd');
    const int depth = PATH_MAX / 250 + 2;
    ASSERT_EQ(chdir(tree_.path().c_str()), 0);
    for (int i = 0; i < depth; ++i) ASSERT_TRUE(mkdir(step.c_str(), 0755) == 0 && chdir(step.c_str()) == 0);
    fuzz::WriteDatabaseFiles(input_, ".");
    char buffer[PATH_MAX];
    ASSERT_EQ(getcwd(buffer, sizeof buffer), nullptr);  // too long for a path buffer

    hardening::HeadlessProgram program;
    std::snprintf(CurrentDirectory, sizeof CurrentDirectory, "/earlier/database");
    bool okEnabled = true;
    program.windows().then([&] { okEnabled = IsWindowEnabled(GetDlgItem(HeadlessDialogsNewest(), IDOK)) != 0; });
    program.dialogs().pressButton(IDOK);  // refused: the dialog stays
    program.dialogs().pressKey(VK_ESCAPE);
    EXPECT_EQ(DialogBox(0, "OPEN", program.mainWindow(), OPENDLGPROC), 0);
    EXPECT_FALSE(okEnabled);
    EXPECT_STREQ(CurrentDirectory, "/earlier/database");

    // Clean up from the inside out: the whole path is too long for the usual removal.
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) unlink(name);
    for (int i = 0; i < depth; ++i) ASSERT_TRUE(chdir("..") == 0 && rmdir(step.c_str()) == 0);
}

}  // namespace
