// SPDX-License-Identifier: GPL-3.0-or-later
// DlgDirList and DlgDirSelectEx in a dialog: the list, the path control, the working directory.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/system_names.h"
#include "platform/kernel/drives.h"
#include "platform/kernel/kernel.h"
#include "tests/platform/dialogs/dialog_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory_scope.h"

namespace {

// DDL_EXCLUSIVE leaves out the plain files, so a list made with these flags holds bracketed
// directories and drives only.
constexpr UINT kDirectoriesAndDrives = DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY;

// HOME names a temporary directory for one test, so that the home drive is known.
class HomeScope {
public:
    explicit HomeScope(const std::filesystem::path& home) {
        // The old value is copied before setenv, since the pointer from getenv need not stay valid
        // once the variable changes.
        if (const char* old = std::getenv("HOME")) saved_ = old;
        setenv("HOME", home.c_str(), 1);
    }
    ~HomeScope() {
        // A variable that was not set is removed again and not left empty, because programs can
        // tell the two apart.
        if (saved_) setenv("HOME", saved_->c_str(), 1);
        else unsetenv("HOME");
    }
    HomeScope(const HomeScope&) = delete;
    HomeScope& operator=(const HomeScope&) = delete;

private:
    std::optional<std::string> saved_;
};

// A directory with data files in both cases, one file outside the pattern, two directories whose
// order depends on case, and one with a leading dot. The dialog is modeless, so the tests can call
// the directory functions on it directly, without queued steps or a modal loop.
class DirListTest : public DialogTest {
protected:
    void SetUp() override {
        tree.dir("db");
        tree.file("db/INDIV2.DAT");
        tree.file("db/marr2.dat");
        tree.file("db/readme.txt");
        tree.dir("db/Zeta");
        tree.dir("db/alpha");
        tree.dir("db/.cache");
        dialog = CreateDialog(0, "FORM", owner(), TestDialogProc);
        ASSERT_NE(dialog, 0);
    }
    void TearDown() override { DestroyWindow(dialog); }

    std::vector<std::string> Entries() { return dialogs().control(dialog, kListId)->entries; }
    std::string PathField() { return dialogs().control(dialog, kEditId)->text; }
    // The search starts at the top (-1) and takes the first entry that begins with the text, so
    // "marr2" is enough to select "marr2.dat".
    void Select(const char* entry) {
        SendMessage(GetDlgItem(dialog, kListId), LB_SELECTSTRING, static_cast<WPARAM>(-1), entry);
    }

    TempDir tree;
    HWND dialog = 0;
};

}  // namespace

// The pattern is in capitals and still finds marr2.dat. DDL_READWRITE asks for files only, so
// neither the directories nor the drives appear, and readme.txt does not match. A spec without a
// directory comes back unchanged.
TEST_F(DirListTest, DataFilesOfTheWorkingDirectoryWithItsPath) {
    WorkingDirectoryScope here(tree.path() / "db");
    char pathSpec[16] = "*.DAT";
    EXPECT_TRUE(DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_READWRITE));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"INDIV2.DAT", "marr2.dat"}));
    EXPECT_EQ(PathField(), (tree.path() / "db").string());
    EXPECT_STREQ(pathSpec, "*.DAT");
}

TEST_F(DirListTest, DirectoriesAndDrivesSortedWithoutRegardToCase) {
    WorkingDirectoryScope here(tree.path() / "db");
    char pathSpec[16] = "*.DAT";
    DlgDirList(dialog, pathSpec, kListId, kEditId, kDirectoriesAndDrives);
    // By the bytes, '-' sorts before '.' and both before letters, and '/' sorts before '~'. With
    // case disregarded alpha comes before Zeta; plain byte order would put the capital first. The
    // directory .cache is not listed.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"[-/-]", "[-~-]", "[..]", "[alpha]", "[Zeta]"}));
}

TEST_F(DirListTest, ASpecWithADirectoryMovesThereAndKeepsOnlyTheFileName) {
    WorkingDirectoryScope here(tree.path());
    char pathSpec[32] = "db/*.dat";
    EXPECT_TRUE(DlgDirList(dialog, pathSpec, kListId, kEditId, kDirectoriesAndDrives));
    EXPECT_EQ(std::filesystem::current_path(), tree.path() / "db");
    EXPECT_STREQ(pathSpec, "*.dat");
    EXPECT_EQ(PathField(), (tree.path() / "db").string());
    // The same buffer then lists the data files of the new directory.
    EXPECT_TRUE(DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_READWRITE));
    EXPECT_EQ(Entries().size(), 2u);
}

// The first call fills the list with two files. The second fails before it touches anything: the
// spec keeps its directory part, the list its two entries, and the working directory stays.
TEST_F(DirListTest, ADirectoryThatCannotBeEnteredChangesNothing) {
    WorkingDirectoryScope here(tree.path() / "db");
    char pathSpec[32] = "*.DAT";
    DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_READWRITE);
    char missing[32] = "gone/*.dat";
    EXPECT_FALSE(DlgDirList(dialog, missing, kListId, kEditId, DDL_READWRITE));
    EXPECT_STREQ(missing, "gone/*.dat");
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_EQ(std::filesystem::current_path(), tree.path() / "db");
}

TEST_F(DirListTest, TheHomeDriveListsItsCurrentDirectory) {
    HomeScope home(tree.path());
    WorkingDirectoryScope here(tree.path() / "db");
    setdisk(platform::kRootDrive);  // remembers db as the home drive's directory
    // The test has to start on the root drive, so that the home drive found afterwards is the work
    // of the listing.
    ASSERT_EQ(getdisk(), platform::kRootDrive);
    // A drive without a path means that drive's current directory, not its root: HOME is the tree
    // itself, yet the listing is of db below it. The drive part is then cut from the spec, as a
    // directory would be.
    char pathSpec[32] = "-~-:*.dat";
    EXPECT_TRUE(DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_READWRITE));
    EXPECT_EQ(std::filesystem::current_path(), tree.path() / "db");
    EXPECT_EQ(getdisk(), platform::kHomeDrive);
    EXPECT_STREQ(pathSpec, "*.dat");
}

TEST_F(DirListTest, AThreeHundredCharacterDirectoryListsAndShowsWhole) {
    // Each round adds 21 characters, a slash and twenty letters, so the 2 of "db" become 317 after
    // fifteen rounds and 338 after the sixteenth, before the tree's own path is added in front.
    std::string relative = "db";
    while (relative.size() < 320) relative += "/" + std::string(20, 'n');
    const auto deep = tree.dir(relative);
    tree.file(relative + "/NAME2.DAT");
    WorkingDirectoryScope here(deep);
    char pathSpec[16] = "*.DAT";
    DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_READWRITE);
    EXPECT_EQ(Entries(), std::vector<std::string>{"NAME2.DAT"});
    EXPECT_EQ(PathField(), deep.string());
    EXPECT_GT(PathField().size(), 300u);
    char text[1024];
    // The path is read a second time through the window text, since a limit could cut it there
    // even if the control holds it whole.
    GetWindowText(GetDlgItem(dialog, kEditId), text, sizeof text);
    EXPECT_EQ(std::string(text), deep.string());
}

// The prefix is made to be put in front of a file pattern: a directory loses its brackets and
// gains a slash, and a drive gains the colon that DlgDirList expects after it.
TEST_F(DirListTest, TheSelectedEntryBecomesAPathPrefix) {
    WorkingDirectoryScope here(tree.path() / "db");
    char pathSpec[16] = "*.DAT";
    DlgDirList(dialog, pathSpec, kListId, kEditId, kDirectoriesAndDrives);
    char buffer[32];
    struct Case {
        const char* entry;
        const char* prefix;
    };
    for (const Case& c :
         {Case{"[alpha]", "alpha/"}, Case{"[..]", "../"}, Case{"[-~-]", "-~-:"}, Case{"[-/-]", "-/-:"}}) {
        Select(c.entry);
        EXPECT_TRUE(DlgDirSelectEx(dialog, buffer, sizeof buffer, kListId)) << c.entry;
        EXPECT_STREQ(buffer, c.prefix);
    }
    Select("[alpha]");
    // Four bytes hold three characters and the NUL, so "alpha/" becomes "alp". The result is still
    // TRUE, so it does not tell the caller that the text was cut.
    EXPECT_TRUE(DlgDirSelectEx(dialog, buffer, 4, kListId));  // cut to the buffer with its NUL
    EXPECT_STREQ(buffer, "alp");
}

// FALSE covers two cases that only the buffer tells apart: with nothing selected it is emptied, so
// the "old" text is gone, and with a file selected it holds the file's name without any addition.
TEST_F(DirListTest, AFileOrNoSelectionIsNoDirectory) {
    WorkingDirectoryScope here(tree.path() / "db");
    char pathSpec[16] = "*.DAT";
    DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_READWRITE);
    char buffer[32] = "old";
    EXPECT_FALSE(DlgDirSelectEx(dialog, buffer, sizeof buffer, kListId));
    EXPECT_STREQ(buffer, "");
    Select("marr2");
    EXPECT_FALSE(DlgDirSelectEx(dialog, buffer, sizeof buffer, kListId));
    EXPECT_STREQ(buffer, "marr2.dat");
}

// Which texts are file-system names: what the listing read or made, and the working directory's path
// wherever a text holds it; the program's and the database's own texts never.
TEST_F(DirListTest, TheListingsNamesAndTheWorkingDirectoryAreMarkedAsSystemNames) {
    const std::string utf8 = "M\xC3\xBCller Stammbaum";  // valid UTF-8
    const std::string latin = "M\xFCller";               // a Windows-1252 byte: not UTF-8
    tree.dir("db/" + utf8);
    tree.dir("db/" + latin);
    WorkingDirectoryScope here(tree.path() / "db");
    char pathSpec[16] = "*.DAT";
    DlgDirList(dialog, pathSpec, kListId, kEditId, kDirectoriesAndDrives);
    const std::string dbPath = (tree.path() / "db").string();

    struct Case {
        std::string text;
        // Offsets and sizes count bytes, not letters. The first name is 17 bytes long, as its
        // second letter takes two, so with its brackets the span is 0 to 19; the Windows-1252 name
        // has 6 bytes and gives a span of 8.
        std::vector<std::pair<size_t, size_t>> spans;  // begin, size
    };
    const std::vector<Case> cases = {
        {"[" + utf8 + "]", {{0, utf8.size() + 2}}},
        {"[" + latin + "]", {{0, latin.size() + 2}}},
        {"[alpha]", {}},                     // ASCII reads the same either way
        {"Caf\xE9", {}},                     // a database's text
        {"[M\xC3\xBCller]", {}},             // no such entry
        {"Caf\xE9 - [" + dbPath + "]", {}},  // an ASCII working directory needs no mark
    };
    for (const Case& c : cases) {
        std::vector<std::pair<size_t, size_t>> spans;
        for (const platform::TextSpan& span : platform::SystemNameSpans(c.text))
            spans.emplace_back(span.begin, span.size);
        EXPECT_EQ(spans, c.spans) << c.text;
    }

    // A selected entry's prefix, which the program puts into the field, is one too.
    Select(("[" + utf8 + "]").c_str());
    char buffer[64];
    ASSERT_TRUE(DlgDirSelectEx(dialog, buffer, sizeof buffer, kListId));
    EXPECT_EQ(platform::SystemNameSpans(buffer).size(), 1u);

    // Moved into the UTF-8 directory, its path is marked wherever a text holds it; the names of the
    // listing before are forgotten with the new listing.
    char into[64];
    std::snprintf(into, sizeof into, "%s/*.DAT", utf8.c_str());
    ASSERT_TRUE(DlgDirList(dialog, into, kListId, kEditId, kDirectoriesAndDrives));
    const std::string deep = dbPath + "/" + utf8;
    EXPECT_EQ(PathField(), deep);
    const std::vector<platform::TextSpan> inTitle = platform::SystemNameSpans("Caf\xE9 - [" + deep + "] " + deep);
    ASSERT_EQ(inTitle.size(), 2u);
    // "Caf\xE9 - [" is 8 bytes long, so the first path begins at 8. The "] " between the two paths
    // adds 2, which puts the second at 10 plus the length of the path.
    EXPECT_EQ(inTitle[0].begin, 8u);
    EXPECT_EQ(inTitle[0].size, deep.size());
    EXPECT_EQ(inTitle[1].begin, 10 + deep.size());
    EXPECT_TRUE(platform::SystemNameSpans("[" + latin + "]").empty());
}

// This check answers the question before any dialog exists: does each prefix have a matching data
// file? No prefixes at all gives TRUE, and a directory that can't be listed gives FALSE. Unlike
// DlgDirList it must leave the working directory alone.
TEST_F(DirListTest, AListingHoldsWhatItsListWouldFindWithoutADialog) {
    WorkingDirectoryScope here(tree.path());
    // Its name fits both the pattern and the prefix "name2", so only its being a directory keeps
    // the second case FALSE.
    tree.dir("db/NAME2.DAT");  // a directory is no data file
    const std::string db = (tree.path() / "db").string();
    struct Case {
        std::vector<const char*> prefixes;
        BOOL holds;
    };
    const Case cases[] = {
        {{"indiv2", "MARR2"}, TRUE},            // without regard to case
        {{"indiv2", "marr2", "name2"}, FALSE},  // one missing
        {{"readme"}, FALSE},                    // not of the pattern
        {{}, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DlgDirListHolds(db.c_str(), "*.DAT", DDL_READWRITE, c.prefixes), c.holds) << c.prefixes.size();
    EXPECT_FALSE(DlgDirListHolds((tree.path() / "none").c_str(), "*.DAT", DDL_READWRITE, cases[0].prefixes));
    EXPECT_EQ(std::filesystem::current_path(), tree.path());
}
