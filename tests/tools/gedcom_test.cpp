// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export --gedcom: dates and texts as GEDCOM values, and whole databases written out.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "data/database_pass.h"
#include "state/view_state.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/export_run.h"
#include "tools/fixture/description_parser.h"
#include "tools/fixture/full_pedigree.h"
#include "tools/kinlook_export/gedcom_text.h"
#include "tools/kinlook_export/gedcom_writer.h"

namespace {

// Checks the GEDCOM export at two levels. Single dates and texts are converted by direct calls,
// while the other tests run the tool through Export on a database and compare its status, output
// and error text. That database is either the sample one or files put in a temporary directory,
// which must be complete before Export runs. The file and FIFO tests take the tool's own standard
// output for the same data as their yardstick.
struct DateCase {
    PAFDATE date;  // Day, Month, Year, Modifier
    const char* value;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.value; }

class GedcomDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(GedcomDateTest, Value) { EXPECT_EQ(GedcomDate(GetParam().date), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Table, GedcomDateTest,
    testing::Values(
        // Every modifier on a whole date.
        DateCase{{12, 3, 1850, 0, 0}, "BEF 12 MAR 1850"}, DateCase{{12, 3, 1850, 1, 0}, "ABT 12 MAR 1850"},
        DateCase{{12, 3, 1850, 2, 0}, "12 MAR 1850"}, DateCase{{12, 3, 1850, 3, 0}, "AFT 12 MAR 1850"},
        // The forms GEDCOM holds as dates.
        DateCase{{0, 12, 1850, 2, 0}, "DEC 1850"}, DateCase{{0, 0, 1850, 1, 0}, "ABT 1850"},
        DateCase{{31, 1, 4095, 2, 0}, "31 JAN 4095"}, DateCase{{0, 0, 45, 2, 0}, "045"},
        // Partial dates as phrases, the modifier kept.
        DateCase{{14, 7, 0, 2, 0}, "(14 JUL)"}, DateCase{{0, 7, 0, 3, 0}, "(AFT JUL)"},
        DateCase{{12, 0, 1850, 2, 0}, "(12 1850)"}, DateCase{{5, 0, 0, 0, 0}, "(BEF 5)"},
        // Days the month does not have, leap years the Gregorian way, as phrases.
        DateCase{{31, 2, 1851, 2, 0}, "(31 FEB 1851)"}, DateCase{{31, 2, 1851, 1, 0}, "(ABT 31 FEB 1851)"},
        DateCase{{29, 2, 1900, 2, 0}, "(29 FEB 1900)"}, DateCase{{29, 2, 2000, 3, 0}, "AFT 29 FEB 2000"},
        DateCase{{29, 2, 1904, 2, 0}, "29 FEB 1904"}, DateCase{{29, 2, 1901, 0, 0}, "(BEF 29 FEB 1901)"},
        DateCase{{28, 2, 1900, 2, 0}, "28 FEB 1900"}, DateCase{{31, 4, 1850, 2, 0}, "(31 APR 1850)"},
        DateCase{{30, 4, 1850, 2, 0}, "30 APR 1850"}, DateCase{{31, 12, 1850, 2, 0}, "31 DEC 1850"},
        DateCase{{31, 11, 1850, 2, 0}, "(31 NOV 1850)"},
        // Each status, whatever the other fields hold.
        DateCase{{0, 13, 0, 2, 0}, "(SEE NOTES)"}, DateCase{{0, 14, 0, 2, 0}, "(SUBMITTED)"},
        DateCase{{0, 15, 0, 2, 0}, "(CLEARED)"}, DateCase{{0, 16, 0, 2, 0}, "(UNCLEARED)"},
        DateCase{{0, 17, 0, 2, 0}, "(COMPLETED)"}, DateCase{{0, 18, 0, 2, 0}, "(CANCELLED)"},
        DateCase{{9, 19, 1901, 1, 0}, "(STILLBORN)"}, DateCase{{0, 20, 0, 2, 0}, "(INFANT)"},
        DateCase{{0, 21, 0, 2, 0}, "(DNS/CAN)"}, DateCase{{0, 22, 0, 2, 0}, "(DNS)"},
        DateCase{{0, 23, 0, 2, 0}, "(BIC)"}, DateCase{{0, 24, 0, 2, 0}, "(CHILD)"},
        // No DATE at all: an empty date (any modifier) and the months without a meaning.
        DateCase{{0, 0, 0, 2, 0}, ""}, DateCase{{0, 0, 0, 1, 0}, ""}, DateCase{{5, 25, 1850, 2, 0}, ""},
        DateCase{{31, 31, 4095, 3, 0}, ""}));

TEST(GedcomText, ConvertsBlanksControlsAndDoublesAt) {
    EXPECT_EQ(GedcomText("M\xFCller"), "M\xC3\xBCller");
    // Windows-1252 has the euro sign at 80 and a capital Y with diaeresis at 9F, where Latin-1 has
    // control codes, so a plain Latin-1 conversion would fail here.
    EXPECT_EQ(GedcomText("\x80\x9F\xFF"), "\xE2\x82\xAC\xC5\xB8\xC3\xBF");  // the code page's own, and Latin-1
    EXPECT_EQ(GedcomText("a@b@@"), "a@@b@@@@");
    // Control bytes and the five bytes that Windows-1252 leaves undefined become one blank each,
    // without merging, hence the five blanks at the end. The literal is split because a hex escape
    // would take the following E or F as another digit.
    EXPECT_EQ(GedcomText("T\tL\nC\rD\x7F"
                         "E\x01"
                         "F\x81\x8D\x8F\x90\x9D"),
              "T L C D E F     ");
    EXPECT_EQ(GedcomText(""), "");
}

// Every kind of record and reference: three given names, christening and burial, a free record (3),
// references past the end of MARR2.DAT (9) and of INDIV2.DAT (7, 60) and to a free record (3), a
// person who is their own father, a marriage with only a child and one with no one in it.
constexpr const char* kDatabase = R"(
person 1 | surname=Ab@cd | given=J\xFCrgen | given2=Karl | given3="Tab\x09Line" | birth=12.3.1850.1 | birthplace=Ulm, , W\x80rttemberg | christening=14.3.1850.2 | christeningplace=Ulm | death=0.19.0.2 | burial=0.0.1901.3 | burialplace=,,,Kent | parents=1
person 2 | surname=Wife | given=Mary | parents=9
person 4 | given=Only | parents=2
person 5 | surname=Child | death=0.25.1900.2 | parents=3
marriage 1 | husband=1 | wife=2 | date=0.6.1870.0 | place=Bern
marriage 2 | husband=7 | wife=3
marriage 3 | date=1.1.1900.2
marriage 5 | husband=60 | date=1.1.1800.2
)";

constexpr const char* kHeader = "0 HEAD\n1 SOUR KINLOOK\n2 VERS " KINLOOK_VERSION
                                "\n2 NAME Kinlook\n1 SUBM @U1@\n1 GEDC\n2 VERS 5.5.1\n"
                                "2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n1 PLAC\n2 FORM City, County, State, Country\n"
                                "0 @U1@ SUBM\n1 NAME kinlook-export\n";

constexpr const char* kRecords = R"(0 @I1@ INDI
1 NAME Jürgen Karl Tab Line /Ab@@cd/
2 GIVN Jürgen Karl Tab Line
2 SURN Ab@@cd
1 SEX M
1 BIRT
2 DATE ABT 12 MAR 1850
2 PLAC Ulm, , W€rttemberg,
1 CHR
2 DATE 14 MAR 1850
2 PLAC Ulm, , ,
1 DEAT
2 DATE (STILLBORN)
1 BURI
2 DATE AFT 1901
2 PLAC , , , Kent
1 FAMC @F1@
1 FAMS @F1@
1 RIN 1
0 @I2@ INDI
1 NAME Mary /Wife/
2 GIVN Mary
2 SURN Wife
1 SEX F
1 FAMS @F1@
1 RIN 2
0 @I4@ INDI
1 NAME Only
2 GIVN Only
1 SEX U
1 FAMC @F2@
1 RIN 4
0 @I5@ INDI
1 NAME /Child/
2 SURN Child
1 SEX U
1 FAMC @F3@
1 RIN 5
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 CHIL @I1@
1 MARR
2 DATE BEF JUN 1870
2 PLAC Bern, , ,
1 RIN 1
0 @F2@ FAM
1 CHIL @I4@
1 RIN 2
0 @F3@ FAM
1 CHIL @I5@
1 MARR
2 DATE 1 JAN 1900
1 RIN 3
0 TRLR
)";

TEST(GedcomExport, EveryRecordAndOnlyReferencesThatHold) {
    TempDir dir;
    fixture::WriteDatabaseFromText(kDatabase, dir.path());
    const ExportRun run = Export(dir.path().string() + " --gedcom -");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kHeader) + kRecords);
    // The four are person 2's parents 9, husband 7 and wife 3 of marriage 2, and husband 60 of
    // marriage 5. Dropping them is reported but is no failure, so the status stays 0.
    EXPECT_EQ(run.err, "kinlook-export: left out 4 references to missing or free records\n");
}

TEST(GedcomExport, ChildrenInRinOrderAndEachMarriageOnce) {
    TempDir dir;
    fixture::WriteDatabaseFromText(
        "person 1 | given=Both\nperson 2 | parents=2\nperson 3 | given=Dad\n"
        "person 4 | parents=2\nperson 5 | parents=1\n"
        "marriage 1 | husband=1 | wife=1\nmarriage 2 | husband=3 | wife=1\n",
        dir.path());
    const ExportRun run = Export(dir.path().string() + " --gedcom -");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Husband and wife of one marriage, and wife of another: each marriage once, neither sex, a note,
    // and named as husband, the role of the first marriage, in both families; in the second ahead of
    // its husband.
    EXPECT_NE(run.out.find("0 @I1@ INDI\n1 NAME Both\n2 GIVN Both\n1 SEX U\n1 FAMS @F1@\n1 FAMS @F2@\n"
                           "1 NOTE The database records this person both as a husband and as a wife; every "
                           "family here names them as husband.\n1 RIN 1\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I5@\n1 RIN 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("0 @F2@ FAM\n1 HUSB @I1@\n1 HUSB @I3@\n1 CHIL @I2@\n1 CHIL @I4@\n1 RIN 2\n"),
              std::string::npos)
        << run.out;
}

// Wife first, then husband: both families name the person as wife, the first in its husband's place.
TEST(GedcomExport, APersonInBothRolesKeepsTheRoleOfTheFirstMarriage) {
    TempDir dir;
    fixture::WriteDatabaseFromText(
        "person 1 | given=Sam\nperson 2 | given=Man\nperson 3 | given=Woman\nperson 4 | given=Kept\n"
        "marriage 1 | husband=2 | wife=1\nmarriage 2 | husband=1 | wife=3\nmarriage 3 | husband=4 | wife=3\n",
        dir.path());
    const ExportRun run = Export(dir.path().string() + " --gedcom -");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("1 SEX U\n1 FAMS @F1@\n1 FAMS @F2@\n1 NOTE The database records this person both as "
                           "a husband and as a wife; every family here names them as wife.\n1 RIN 1\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 RIN 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("0 @F2@ FAM\n1 WIFE @I1@\n1 WIFE @I3@\n1 RIN 2\n"), std::string::npos) << run.out;
    // One role in every marriage: no note, the lines as the database has them.
    EXPECT_NE(run.out.find("0 @I3@ INDI\n1 NAME Woman\n2 GIVN Woman\n1 SEX F\n1 FAMS @F2@\n1 FAMS @F3@\n1 RIN 3\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("0 @F3@ FAM\n1 HUSB @I4@\n1 WIFE @I3@\n1 RIN 3\n"), std::string::npos) << run.out;
}

// The NAME value has exactly the two slashes around the surname; GIVN and SURN keep the texts.
TEST(GedcomExport, ASlashInsideANameIsABlankInTheNameLine) {
    TempDir dir;
    fixture::WriteDatabaseFromText(
        "person 1 | surname=Meyer/Maier | given=Johann | given2=Hans/Jean\n"
        "person 2 | surname=/Slashes/\nperson 3 | given=A/B\n",
        dir.path());
    const ExportRun run = Export(dir.path().string() + " --gedcom -");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("1 NAME Johann Hans Jean /Meyer Maier/\n2 GIVN Johann Hans/Jean\n2 SURN Meyer/Maier\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("1 NAME / Slashes /\n2 SURN /Slashes/\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1 NAME A B\n2 GIVN A/B\n"), std::string::npos) << run.out;
}

// Every place has its four levels in their positions, and a comma inside a level cannot split it.
TEST(GedcomExport, PlacesKeepTheirFourLevels) {
    struct PlaceCase {
        const char* levels;  // as the description gives them
        const char* value;
    };
    const PlaceCase cases[] = {
        {"Springfield, , Illinois, USA", "Springfield, , Illinois, USA"},
        {", Fayette, Kentucky, USA", ", Fayette, Kentucky, USA"},
        {"\"Washington, D.C.\", , , USA", "Washington D.C., , , USA"},
        {"\"a,b\", \"c,\", \",d\"", "a b, c ,  d,"},
        {"Ulm", "Ulm, , ,"},
        {", , , Kent", ", , , Kent"},
    };
    for (const PlaceCase& c : cases) {
        TempDir dir;
        fixture::WriteDatabaseFromText(std::string("person 1 | birth=1.1.1900 | birthplace=") + c.levels + "\n",
                                       dir.path());
        const ExportRun run = Export(dir.path().string() + " --gedcom -");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(std::string("1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC ") + c.value + "\n1 RIN 1\n"),
                  std::string::npos)
            << c.levels << "\n"
            << run.out;
    }
}

TEST(GedcomExport, FreeRecordsAndEmptyFilesGiveNoRecords) {
    TempDir dir;
    // Zeroed person records count as free, and files without even a record zero are accepted.
    WriteBytes(dir.path() / "INDIV2.DAT", std::vector<uint8_t>(92 * 3, 0));
    WriteBytes(dir.path() / "MARR2.DAT", {});
    WriteBytes(dir.path() / "NAME2.DAT", {});
    const ExportRun run = Export(dir.path().string() + " --gedcom -");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kHeader) + "0 TRLR\n");
}

TEST(GedcomExport, ARecordCutShortIsReadAsFarAsItGoes) {
    TempDir dir;
    fixture::WriteDatabaseFromText("person 1 | surname=Kept | given=Whole\nperson 2 | surname=Cut\n", dir.path());
    std::vector<uint8_t> indiv = ReadBytes(dir.path() / "INDIV2.DAT");
    indiv.resize(92 * 2 + 3);  // person 2 keeps its surname and one byte of its given name
    WriteBytes(dir.path() / "INDIV2.DAT", indiv);
    const ExportRun run = Export(dir.path().string() + " --gedcom -");
    ASSERT_EQ(run.status, 0) << run.err;
    // Fields beyond the cut come out as unset, and the trailer still follows.
    EXPECT_NE(run.out.find("0 @I2@ INDI\n1 NAME /Cut/\n2 SURN Cut\n1 SEX U\n1 RIN 2\n0 TRLR\n"), std::string::npos)
        << run.out;
}

TEST(GedcomExport, AFileIsWrittenWholeAndAFailureSaysWhy) {
    TempDir out;
    const std::string file = (out.path() / "family.ged").string();
    const ExportRun run = Export(SampleDirectory() + " --gedcom " + file);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::vector<uint8_t> bytes = ReadBytes(file);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text, Export(SampleDirectory() + " --gedcom -").out);
    EXPECT_EQ(text.substr(text.size() - 7), "0 TRLR\n");

    // The directory "no" does not exist, so the file cannot be opened and the system's reason ends
    // the message.
    const ExportRun failed = Export(SampleDirectory() + " --gedcom " + (out.path() / "no/such.ged").string());
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "kinlook-export: cannot write \"" + (out.path() / "no/such.ged").string() +
                              "\": No such file or directory\n");
}

TEST(GedcomExport, StreamsStraightThroughAFifoAndReportsAFullDevice) {
    TempDir dir;
    const std::string fifo = (dir.path() / "pipe").string();
    const std::string copy = (dir.path() / "copy.ged").string();
    // Opening a FIFO for writing waits for a reader, so the tool has to run in the background
    // while cat opens the other end. A FIFO cannot seek either, so the output has to go out in
    // order.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The tool writes into the FIFO while a reader drains it; the shell gives back the tool's status.
    const ExportRun run =
        Export(SampleDirectory() + " --gedcom " + fifo + " & cat " + fifo + " > " + copy + "; wait $!");
    ASSERT_EQ(run.status, 0) << run.err;
    // cat runs in the foreground and ends once the pipe is closed for writing, so the copy is
    // complete when Export returns.
    const std::vector<uint8_t> bytes = ReadBytes(copy);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Export(SampleDirectory() + " --gedcom -").out);

    // On Linux, writes to /dev/full fail with ENOSPC. Short output may sit in a buffer until a
    // final flush, so a failure there has to reach the status too.
    const ExportRun full = Export(SampleDirectory() + " --gedcom - > /dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "kinlook-export: cannot write standard output: No space left on device\n");
}

// The writer's records, one write each, straight into a string with no buffer between.
std::string WrittenUnbuffered(const std::filesystem::path& database) {
    std::string written;
    const cookie_io_functions_t collect{nullptr,
                                        [](void* cookie, const char* bytes, size_t size) -> ssize_t {
                                            static_cast<std::string*>(cookie)->append(bytes, size);
                                            return static_cast<ssize_t>(size);
                                        },
                                        nullptr, nullptr};
    char workingDirectory[4096];
    if (getcwd(workingDirectory, sizeof workingDirectory) == nullptr) return {};
    std::FILE* out = fopencookie(&written, "w", collect);
    if (out == nullptr) return {};
    if (std::setvbuf(out, nullptr, _IONBF, 0) != 0) {
        std::fclose(out);
        return {};
    }
    std::snprintf(CurrentDirectory, sizeof CurrentDirectory, "%s", database.c_str());
    OpenDatabasePass();
    WriteGedcom(out, KINLOOK_VERSION);
    CloseDatabasePass();
    std::fclose(out);
    CurrentDirectory[0] = '\0';
    if (chdir(workingDirectory) != 0) return {};
    return written;
}

// A database many times the tool's output buffer and its read windows comes out byte for byte as
// the writer makes it unbuffered, into a file and into a pipe.
TEST(GedcomExport, ABigDatabaseIsWrittenByteForByteAsTheWriterMakesIt) {
    TempDir dir;
    const std::filesystem::path database = dir.path() / "db";
    std::filesystem::create_directory(database);
    fixture::WriteDatabase(fixture::FullPedigree(20000), database);
    const std::string expected = WrittenUnbuffered(database);
    ASSERT_GT(expected.size(), size_t{8} << 20);
    ASSERT_EQ(expected.substr(expected.size() - 7), "0 TRLR\n");

    const std::string file = (dir.path() / "big.ged").string();
    const ExportRun run = Export(database.string() + " --gedcom " + file);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<uint8_t> bytes = ReadBytes(file);
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == expected);
    // The status is cat's; the bytes are the tool's.
    const ExportRun piped = Export(database.string() + " --gedcom - | cat");
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_TRUE(piped.out == expected);
}

TEST(GedcomExport, SettingsOfTheChartAreRefused) {
    for (const char* setting : {"--root 2", "--generations 3", "--width 100", "--size 10x10", "--scale 2"}) {
        const ExportRun run = Export(SampleDirectory() + " --gedcom - " + setting);
        // Status 2 marks a refused command line, as against 1 for output that could not be
        // written.
        EXPECT_EQ(run.status, 2) << setting;
        EXPECT_NE(run.err.find("does not apply to --gedcom"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
