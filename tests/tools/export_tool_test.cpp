// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export run as a program: its listing of the sample database and its error lines.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "tests/support/temp_dir.h"
#include "tests/tools/export_run.h"
#include "tools/fixture/description_parser.h"

namespace {

// Runs the tool on the sample database and on small ones built in temporary folders, and compares
// its listing cell by cell and its error lines word for word. Rows keeps the header as row 0, so a
// slot's number is its row index; cells 0 to 9 are the stored fields and 10 to 16 the display
// texts. Wrong command lines go through a table, in which DIR stands for the sample. One test
// changes the working directory and puts it back before checking.
const std::string kSample = SampleDirectory();
const std::vector<std::string> kFieldColumns{"slot",          "RIN",           "surname",    "given",
                                             "birth date",    "birth place",   "death date", "death place",
                                             "marriage date", "marriage place"};
// The order differs from the stored fields: there the marriage follows the death, in cells 8 and
// 9; here it precedes the death, in cells 13 and 14.
const std::vector<std::string> kDisplayColumns{"display name",          "display birth date",     "display birth place",
                                               "display marriage date", "display marriage place", "display death date",
                                               "display death place"};

// A database file of the sample under the given name, in whatever case; another name, an empty file.
void PlaceFile(const std::filesystem::path& dir, const std::string& name) {
    // "indiv2.dat" looks up INDIV2.DAT and is copied in under its lower-case name; "marr2.txt"
    // looks up MARR2.TXT and becomes an empty file if the sample has none.
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto sampleFile = std::filesystem::path(kSample) / upper;
    if (std::filesystem::exists(sampleFile)) std::filesystem::copy_file(sampleFile, dir / name);
    else WriteBytes(dir / name, {});
}

// There is no bounds check: the row must have at least first + count cells.
std::vector<std::string> Cells(const std::vector<std::string>& row, size_t first, size_t count) {
    return {row.begin() + static_cast<long>(first), row.begin() + static_cast<long>(first + count)};
}

TEST(ExportTool, ListsTheSampleDatabase) {
    const ExportRun run = Export(kSample + " --list");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto rows = Rows(run.out);
    ASSERT_EQ(rows.size(), 16u);  // the header and slots 1 to 15
    for (const auto& row : rows) ASSERT_EQ(row.size(), 17u);
    EXPECT_EQ(Cells(rows[0], 0, 10), kFieldColumns);
    EXPECT_EQ(Cells(rows[0], 10, 7), kDisplayColumns);
    // The fields as the database holds them: the surname as stored, though the display text has it in capitals.
    EXPECT_EQ(Cells(rows[1], 0, 10),
              (std::vector<std::string>{"1", "1", "Quellenbrockart", "Friedericke", "24.8.1968.2",
                                        "Lake Minnewaska | Sheboygan County | Wisconsin | USA", "0.0.0.0", " |  |  | ",
                                        "", ""}));
    // The father's line carries his parents' marriage, a status code for its date.
    EXPECT_EQ(rows[2][1], "101");
    // The first three numbers are day, month and year. Month 15 is no calendar month; the display
    // text made of it is "CLEARED", as the next test shows.
    EXPECT_EQ(rows[2][8], "0.15.0.2");
    EXPECT_EQ(rows[2][9], "Lake Minnewaska | Sheboygan County | Wisconsin | USA");
    // Slot 3 is odd and carries no marriage, so its cell is wholly empty, whereas slot 1's missing
    // death place still shows the three separators between its four parts.
    EXPECT_EQ(rows[3][8], "");
    EXPECT_EQ(rows[4][4], "14.7.0.2");      // a birth without a year
    // 0xFC is ü in Windows-1252; the listing is not turned into UTF-8. The escape ends before the
    // "n", which is no hex digit.
    EXPECT_EQ(rows[7][2], "Gr\xFCnhofer");  // bytes as stored
}

TEST(ExportTool, UnfittedDisplayTextsAreWholeWithTitles) {
    const auto rows = Rows(Export(kSample + " --list").out);
    ASSERT_GE(rows.size(), 3u);
    // A missing death keeps its title "Died: " with nothing after it, while the marriage cells of
    // this odd slot stay empty, title included. Place parts are joined by ", " here and by " | "
    // in the fields.
    EXPECT_EQ(Cells(rows[1], 10, 7),
              (std::vector<std::string>{"Friedericke QUELLENBROCKART", "Born: 24 Aug 1968",
                                        "Lake Minnewaska, Sheboygan County, Wisconsin, USA", "", "", "Died: ", ""}));
    // An even slot shows its parents' marriage; an odd one never does.
    EXPECT_EQ(rows[2][13], "Married: CLEARED");
    EXPECT_EQ(rows[2][14], "Lake Minnewaska, Sheboygan County, Wisconsin, USA");
}

TEST(ExportTool, RootAndGenerations) {
    const ExportRun run = Export(kSample + " --root 86 --generations=2 --list");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Rows(run.out);
    // Two generations are 1 + 2 = 3 slots, and the header makes four rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1][1], "86");
    EXPECT_EQ(rows[1][2], "Hinterbergmoser");
    EXPECT_EQ(rows[2][1], "14");  // slot 10 of RIN 1's chart is slot 2 of RIN 86's
}

// A tab, a line break, a backslash or another control byte in a text is written escaped: each slot
// stays one line of 17 cells, and no text drives the terminal.
TEST(ExportTool, ListedTextsAreEscaped) {
    TempDir dir;
    fixture::WriteDatabaseFromText(R"(
person 1 | surname="Tab\x09Cut" | given="Line\x0ABreak\x0D" | birthplace="C:\\Old\\", "x\x09y" | parents=1
person 2 | surname="\x0A\x0A" | given="\x1B[31mRed\x07\x7F\xFC"
marriage 1 | husband=2 | place="a\x0Db"
)",
                                   dir.path());
    const ExportRun run = Export(dir.path().string() + " --generations 2 --list");
    // No byte of a text reaches the terminal as a control: escape, bell and delete are written out.
    EXPECT_EQ(run.out.find_first_of("\x1B\x07\x7F"), std::string::npos);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Rows(run.out);
    ASSERT_EQ(rows.size(), 4u) << run.out;
    for (const auto& row : rows) ASSERT_EQ(row.size(), 17u) << run.out;
    EXPECT_EQ(rows[1][2], R"(Tab\tCut)");
    EXPECT_EQ(rows[1][3], R"(Line\nBreak\r)");
    EXPECT_EQ(rows[1][5], R"(C:\\Old\\ | x\ty |  | )");
    EXPECT_EQ(rows[1][10], R"(Line\nBreak\r TAB\tCUT)");  // the display texts too
    EXPECT_EQ(rows[2][2], R"(\n\n)");
    EXPECT_EQ(rows[2][3], "\\x1B[31mRed\\x07\\x7F\xFC");
    EXPECT_EQ(rows[2][9], R"(a\rb |  |  | )");
}

// --find: the Name dialog's matches, all of them, one escaped line each; none is no line and no error.
TEST(ExportTool, FindListsTheMatchesOfTheNameDialogInItsOrder) {
    TempDir dir;
    fixture::WriteDatabaseFromText(R"(
person 1 | surname=M\xFCller | given=Hans | given2="Tab\x09Name" | birth=1.1.1900 | death=0.19.1901
person 2 | surname=Muller | given=Anna | death=5.5.1960
person 3 | surname=Marin | given=Jo
person 4 | given=Muller
)",
                                   dir.path());
    const struct {
        std::string text;
        std::string out;
    } cases[] = {
        {"muller", "4\t\tMuller\t\t\n2\tMULLER\tAnna\t\t1960\n1\tM\xDCLLER\tHans Tab\\tName\t1900\t\n"},
        {"m\xC3\xBCller hans", "1\tM\xDCLLER\tHans Tab\\tName\t1900\t\n"},  // UTF-8 on the command line
        {"tab", "1\tM\xDCLLER\tHans Tab\\tName\t1900\t\n"},                 // the tab parts the words
        {"nobody", ""},
    };
    for (const auto& c : cases) {
        const ExportRun run = Export(dir.path().string() + " --find '" + c.text + "'");
        EXPECT_EQ(run.status, 0) << c.text << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.text;
        EXPECT_EQ(run.out, c.out) << c.text;
    }
    const ExportRun all = Export(kSample + " --find ''");
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(Rows(all.out).size(), 144u);  // every person of the sample, no limit
    EXPECT_EQ(Export(kSample + " --find x --root 2").status, 2);
}

// The Open dialog's rule: all three files, in any letter case; otherwise one line and no output.
TEST(ExportTool, ADirectoryNeedsAllThreeDatabaseFiles) {
    const struct {
        std::vector<std::string> files;
        bool holdsDatabase;
    } cases[] = {
        {{}, false},
        {{"INDIV2.DAT", "MARR2.DAT"}, false},
        {{"INDIV2.DAT", "NAME2.DAT", "marr2.txt"}, false},
        {{"indiv2.dat", "Marr2.Dat", "NAME2.DAT"}, true},
    };
    // Each refused list lacks something different: everything, NAME2.DAT, or MARR2.DAT under its
    // right extension. The last has all three in mixed case and must be accepted.
    for (const auto& c : cases) {
        TempDir dir;
        for (const std::string& file : c.files) PlaceFile(dir.path(), file);
        TempDir out;
        const std::string ged = (out.path() / "family.ged").string();
        for (const std::string& output : {std::string("--list"), "--gedcom " + ged}) {
            const ExportRun run = Export(dir.path().string() + " " + output);
            const std::string line = c.files.empty() ? "" : c.files[0];
            if (c.holdsDatabase) {
                EXPECT_EQ(run.status, 0) << line << run.err;
                continue;
            }
            EXPECT_EQ(run.status, 1) << line;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "kinlook-export: no database in \"" + dir.path().string() +
                                   "\": it needs INDIV2.DAT, MARR2.DAT and NAME2.DAT\n");
            EXPECT_FALSE(std::filesystem::exists(ged));
        }
    }
}

// The arguments may begin with DIR, which the test swaps for the sample's path; line is the
// message without the program's name and the line end.
struct BadCall {
    const char* arguments;
    const char* line;
};
void PrintTo(const BadCall& c, std::ostream* os) { *os << c.arguments; }

class ExportErrorTest : public ::testing::TestWithParam<BadCall> {};

TEST_P(ExportErrorTest, OneClearLineAndAFailingStatus) {
    const std::string arguments = GetParam().arguments;
    // DIR counts only at the very start: "DIR --list" becomes the sample's path plus " --list",
    // while "--list" and "/no/such/dir --list" go through as they are.
    const ExportRun run = Export(arguments.find("DIR") == 0 ? kSample + arguments.substr(3) : arguments);
    // Not one fixed code: elsewhere a directory without a database ends with 1 and an unknown
    // option with 2.
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("kinlook-export: ") + GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExportErrorTest,
    ::testing::Values(
        BadCall{"/no/such/dir --list", "no such directory: \"/no/such/dir\""},
        BadCall{"/no/such/dir --png out.png", "no such directory: \"/no/such/dir\""},
        BadCall{"/no/such/dir --pdf out.pdf", "no such directory: \"/no/such/dir\""},
        BadCall{"DIR --list --generations 7", "--generations takes 2 to 6 or auto, not \"7\""},
        BadCall{"DIR --list --generations 1", "--generations takes 2 to 6 or auto, not \"1\""},
        BadCall{"DIR --list --generations auto", "--generations auto applies to --png and --svg only"},
        BadCall{"DIR --list --root 0", "--root takes a RIN from 1 to 65535, not \"0\""},
        BadCall{"DIR --list --root 65536", "--root takes a RIN from 1 to 65535, not \"65536\""},
        BadCall{"DIR --list --root 12x", "--root takes a RIN from 1 to 65535, not \"12x\""},
        BadCall{"DIR --list --root", "--root needs a value"},
        BadCall{"DIR --list --width -1", "--width takes 0 to 32767 pixels, not \"-1\""},
        BadCall{"DIR --list --width wide", "--width takes 0 to 32767 pixels, not \"wide\""},
        BadCall{"DIR --png x.png --size 1024", "--size takes WIDTHxHEIGHT, each 1 to 8192 pixels, not \"1024\""},
        BadCall{"DIR --png x.png --size 0x768", "--size takes WIDTHxHEIGHT, each 1 to 8192 pixels, not \"0x768\""},
        BadCall{"DIR --png x.png --size 800x9000",
                "--size takes WIDTHxHEIGHT, each 1 to 8192 pixels, not \"800x9000\""},
        BadCall{"DIR --png x.png --size 800x600x2",
                "--size takes WIDTHxHEIGHT, each 1 to 8192 pixels, not \"800x600x2\""},
        BadCall{"DIR --png x.png --scale 0", "--scale takes a factor from 0.5 to 4, not \"0\""},
        BadCall{"DIR --png x.png --scale 5", "--scale takes a factor from 0.5 to 4, not \"5\""},
        BadCall{"DIR --png x.png --scale two", "--scale takes a factor from 0.5 to 4, not \"two\""},
        BadCall{"DIR --png x.png --scale nan", "--scale takes a factor from 0.5 to 4, not \"nan\""},
        BadCall{"DIR --png x.png --size 8000x100 --scale 4",
                "--size at --scale makes an image over 16384 pixels a side"},
        BadCall{"DIR --png", "--png needs a value"}, BadCall{"DIR --png=", "the output needs a file name"},
        BadCall{"DIR --list --png x.png", "choose one output: --list, --png, --svg, --pdf, --gedcom, --find or --site"},
        // A setting once, as an output: the last one would otherwise count unseen.
        BadCall{"DIR --list --root 2 --root 3", "--root is given twice"},
        BadCall{"DIR --png x.png --size 10x10 --size 20x20", "--size is given twice"},
        BadCall{"DIR --list --generations 3 --width 9 --generations 3", "--generations is given twice"},
        BadCall{"DIR --pdf x.pdf --generations 6", "--generations does not apply to --pdf"},
        BadCall{"DIR --pdf x.pdf --size 800x600", "--size does not apply to --pdf"},
        BadCall{"DIR --list --scale 2", "--scale does not apply to --list"},
        BadCall{"DIR --svg x.svg --scale 2", "--scale does not apply to --svg"},
        BadCall{"DIR --svg x.svg --width 100", "--width does not apply to --svg"},
        BadCall{"DIR --png x.png --width 100", "--width does not apply to --png"},
        BadCall{"DIR --list --colour", "unknown option \"--colour\" (see --help)"},
        BadCall{"DIR --list=yes", "--list takes no value"},
        BadCall{"DIR",
                "no output chosen: give --list, --png FILE, --svg FILE, --pdf FILE, --gedcom FILE, --find TEXT or "
                "--site FOLDER (see --help)"},
        BadCall{"--list", "no database directory given (see --help)"},
        BadCall{"DIR /tmp --list", "more than one directory given: \"/tmp\""},
        BadCall{"DIR -- --list", "more than one directory given: \"--list\""},
        BadCall{"DIR -r --list", "unknown option \"-r\" (see --help)"}));

// A directory whose name begins with a dash is given after "--", which ends the options.
TEST(ExportTool, DoubleDashEndsTheOptions) {
    TempDir dir;
    std::filesystem::create_directory_symlink(kSample, dir.path() / "-db");
    const auto before = std::filesystem::current_path();
    // The name must be given relative to this folder, since an absolute path would begin with a
    // slash and could not be taken for an option.
    std::filesystem::current_path(dir.path());
    const ExportRun ended = Export("--list -- -db");
    const ExportRun taken = Export("--list -db");
    std::filesystem::current_path(before);
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(Rows(ended.out).size(), 16u);
    EXPECT_EQ(taken.status, 2);
    // Short options are read letter by letter, so "-db" is refused at its first letter.
    EXPECT_EQ(taken.err, "kinlook-export: unknown option \"-d\" (see --help)\n");
}

TEST(ExportTool, HelpPrintsUsage) {
    const ExportRun run = Export("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: kinlook-export DIR", 0), 0u);
    for (const char* option : {"--list", "--width", "--png", "--size", "--scale", "--pdf", "--find", "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    // "-" for standard output is named for every output that writes a FILE.
    EXPECT_NE(run.out.find("- is standard output, for --png, --svg, --pdf and --gedcom"), std::string::npos) << run.out;
}

TEST(ExportTool, VersionPrintsTheProjectVersion) {
    const ExportRun run = Export("--version");
    EXPECT_EQ(run.status, 0);
    // KINLOOK_VERSION is a string literal set by the build and is joined to its neighbours at
    // compile time.
    EXPECT_EQ(run.out, "kinlook-export " KINLOOK_VERSION "\n");
}

}  // namespace
