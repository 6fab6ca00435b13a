// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the ancestor table: the fields each slot receives, the cache rule, broken databases.
#include "data/pedigree_table.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <map>
#include <vector>

#include "platform/user/cursor.h"
#include "platform/user/user.h"
#include "tests/data/database_test.h"

namespace {

// Writes small databases, fills the ancestor table from them with UPDATETAFEL and checks what each
// slot holds. The father of slot n is in slot 2n and the mother in 2n + 1, and iTafelFilledTo
// keeps the highest slot already filled, which decides what a second call reads. Several tests
// replace the files between two calls, so that a surname tells which database its slot was read
// from. In kFamily, parents= names the marriage that a person comes from: person 1 leads through
// marriage 7 to 20 and 30.
constexpr const char* kFamily = R"(
person 1 | surname=Brandt | given=Anna | birth=22.6.1942.2 | birthplace=Ulm, Donaukreis, Wuerttemberg, Germany | death=3.4.1990.0 | deathplace=Bern, , , Switzerland | parents=7
person 20 | surname=Brandt | given=Karl | birth=0.13.1910.1 | parents=8
person 30 | surname=Sixteen-Byte-Nam | given=Eva | parents=9
person 41 | surname=Brandt | given=Otto
person 42 | surname=Vogel | given=Rosa
person 43 | surname=Sixteen-Byte-Nam | given=Paul
marriage 7 | husband=20 | wife=30 | date=1.5.1938.3 | place=Bern, Mittelland, Bern, Switzerland
marriage 8 | husband=41 | wife=42 | date=raw:FFFFFF
marriage 9 | wife=43
)";

// A complete pedigree of six generations: slot s holds RIN 1000 + s, surnames carry a tag.
fixture::Description FullTree(const std::string& tag) {
    fixture::Description d;
    for (uint16_t s = 1; s <= 63; s++) {
        fixture::Person p;
        p.rin = static_cast<uint16_t>(1000 + s);
        p.surname.text = tag + std::to_string(s);
        // Marriage s joins the parents of slot s: marriage 5 has husband 1010 and wife 1011. The
        // links end at 31, because the parents of slot 32 would be slots 64 and 65; 0 means no
        // parents recorded.
        p.parents = s < 32 ? s : 0;
        d.persons.push_back(p);
        if (s < 32)
            d.marriages.push_back(
                {s, static_cast<uint16_t>(1000 + 2 * s), static_cast<uint16_t>(1001 + 2 * s), {}, {}});
    }
    return d;
}

class PedigreeTableTest : public DatabaseTest {
protected:
    void WriteTree(const std::string& tag) { fixture::WriteDatabase(FullTree(tag), Dir()); }
    void Fill(uint16_t root, int16_t maxShown) {
        // UPDATETAFEL takes only the root as argument and finds the depth in this global, so it
        // has to be set first.
        iMaxShownTafel = maxShown;
        UPDATETAFEL(root);
    }
};

TEST_F(PedigreeTableTest, FillsEachSlotWithItsPersonsFields) {
    Describe(kFamily);
    UPDATETAFEL(1);

    const TAFEL_INDIVIDUAL& root = TafelIndividual[1];
    EXPECT_EQ(root.RIN, 1);
    EXPECT_STREQ(root.Surname, "Brandt");
    EXPECT_STREQ(root.Given1, "Anna");
    EXPECT_EQ(root.BirthDate, Date(22, 6, 1942, 2));
    EXPECT_EQ(BirthPlace(root), (PlaceLevels{"Ulm", "Donaukreis", "Wuerttemberg", "Germany"}));
    EXPECT_EQ(root.DeathDate, Date(3, 4, 1990, 0));
    EXPECT_EQ(DeathPlace(root), (PlaceLevels{"Bern", "", "", "Switzerland"}));

    EXPECT_EQ(TafelIndividual[2].RIN, 20);
    EXPECT_EQ(TafelIndividual[3].RIN, 30);
    EXPECT_EQ(TafelIndividual[4].RIN, 41);
    EXPECT_EQ(TafelIndividual[5].RIN, 42);
    EXPECT_EQ(TafelIndividual[6].RIN, 0);  // the marriage has no husband
    EXPECT_EQ(TafelIndividual[7].RIN, 43);
    EXPECT_EQ(TafelIndividual[2].BirthDate.Month, 13);  // a status code unpacks like any month
    // A surname of exactly 16 characters must arrive whole and still be terminated.
    EXPECT_STREQ(TafelIndividual[3].Surname, "Sixteen-Byte-Nam");

    // The parents' marriage is in the father's slot.
    EXPECT_EQ(TafelIndividual[2].MarriageDate, Date(1, 5, 1938, 3));
    EXPECT_EQ(MarriagePlace(TafelIndividual[2]), (PlaceLevels{"Bern", "Mittelland", "Bern", "Switzerland"}));
    // With all 24 bits set each part has its largest value: 31 in 5 bits for the day, 31 in 5 for
    // the month, 4095 in 12 for the year and 3 in 2 for the modifier.
    EXPECT_EQ(TafelIndividual[4].MarriageDate, Date(31, 31, 4095, 3));
    EXPECT_EQ(MarriagePlace(TafelIndividual[4]), PlaceLevels{});
    EXPECT_EQ(MarriagePlace(TafelIndividual[3]), PlaceLevels{});  // only fathers' slots hold one

    // The fill leaves these fields empty. ParentsMRIN is 0 even in slot 1, although the record of
    // person 1 names marriage 7.
    for (int i = 1; i <= 7; i++) {
        const TAFEL_INDIVIDUAL& s = TafelIndividual[i];
        EXPECT_STREQ(s.Given2, "") << i;
        EXPECT_STREQ(s.Given3, "") << i;
        EXPECT_EQ(s.Sex, 0) << i;
        EXPECT_EQ(s.MRIN, 0) << i;
        EXPECT_EQ(s.ParentsMRIN, 0) << i;
    }
    // The mark counts the slots covered, not the persons found: the last person here is in slot 7.
    EXPECT_EQ(iTafelFilledTo, 15);
}

// Marriage data belongs to the slot, not to a person in it. Slot 2 has RIN 0 here and still holds
// a date and a place, so RIN 0 must not be read as "nothing stored".
TEST_F(PedigreeTableTest, MarriageWithoutHusbandGoesIntoTheEmptyFathersSlot) {
    Describe(R"(
person 1 | parents=1
person 5 | surname=Wife
marriage 1 | wife=5 | date=2.3.1900 | place=Oldtown
)");
    UPDATETAFEL(1);
    EXPECT_EQ(TafelIndividual[2].RIN, 0);
    EXPECT_EQ(TafelIndividual[2].MarriageDate.Year, 1900);
    EXPECT_STREQ(TafelIndividual[2].MarriagePlace1, "Oldtown");
    EXPECT_EQ(TafelIndividual[3].RIN, 5);
    EXPECT_STREQ(TafelIndividual[3].Surname, "Wife");
    EXPECT_EQ(TafelIndividual[4].RIN, 0);
}

TEST_F(PedigreeTableTest, LeavesTheCursorToItsCallers) {
    // With real cursors loaded, a cursor set by the fill would reach the listener.
    hcurArrow = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
    hcurWait = LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT));
    std::vector<platform::CursorShape> shown;
    platform::SetCursorListener([&](platform::CursorShape shape) { shown.push_back(shape); });
    Describe(kFamily);
    UPDATETAFEL(1);
    // The listener holds a reference to a local vector and has to be removed before the test
    // returns.
    platform::SetCursorListener(nullptr);
    // Shows that the fill did run, so the empty list below means something.
    EXPECT_EQ(TafelIndividual[1].RIN, 1);
    EXPECT_TRUE(shown.empty());
}

TEST_F(PedigreeTableTest, LeavesTheWorkingDirectoryInTheDatabaseAndNoFileOpen) {
    Describe(kFamily);
    // The iterator over /proc/self/fd has a descriptor open itself. It is in both counts and
    // cancels out.
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const auto before = openFiles();
    UPDATETAFEL(1);
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(std::filesystem::current_path(), Dir());
}

TEST_F(PedigreeTableTest, SameRootReadsOnlyTheEmptySlotsAgain) {
    Describe(kFamily);
    UPDATETAFEL(1);
    // Another database under the same names: the filled slots must not be read again, and the
    // empty ones (the grandmother's father, slot 6) are looked up anew.
    Describe(R"(
person 1 | surname=Changed | parents=7
person 20 | surname=Changed | parents=8
person 30 | surname=Changed | parents=9
person 43 | surname=Changed
person 44 | surname=NewFather
marriage 7 | husband=20 | wife=30
marriage 8 | husband=41 | wife=42
marriage 9 | husband=44 | wife=43
)");
    UPDATETAFEL(1);
    EXPECT_STREQ(TafelIndividual[1].Surname, "Brandt");
    EXPECT_STREQ(TafelIndividual[3].Surname, "Sixteen-Byte-Nam");
    // Marriage 7 has no date in the second database, so 1938 shows that the marriage in a filled
    // slot is kept too.
    EXPECT_EQ(TafelIndividual[2].MarriageDate.Year, 1938);
    EXPECT_STREQ(TafelIndividual[7].Given1, "Paul");
    // To get here the pass must find marriage 9 again through person 30, although slot 3 itself
    // keeps its old contents.
    EXPECT_EQ(TafelIndividual[6].RIN, 44);
    EXPECT_STREQ(TafelIndividual[6].Surname, "NewFather");
}

TEST_F(PedigreeTableTest, AnotherRootEmptiesEverySlotFirst) {
    WriteTree("A");
    Fill(1001, 63);
    ASSERT_EQ(TafelIndividual[63].RIN, 1063);
    // Slot 5's person becomes the root of a two-generation chart.
    Fill(TafelIndividual[5].RIN, 3);
    EXPECT_EQ(TafelIndividual[1].RIN, 1005);
    EXPECT_EQ(TafelIndividual[2].RIN, 1010);
    EXPECT_EQ(TafelIndividual[3].RIN, 1011);
    EXPECT_STREQ(TafelIndividual[3].Surname, "A11");
    // Slots 4 to 63 held ancestors of the old root. They must be emptied although this chart does
    // not show them, or a later, larger chart would mix two pedigrees.
    for (int i = 4; i < TAFEL_SLOTS; i++) EXPECT_EQ(TafelIndividual[i].RIN, 0) << i;
    EXPECT_EQ(iTafelFilledTo, 3);
}

TEST_F(PedigreeTableTest, GrowingFromFourToSixGenerationsReadsOnlyTheNewSlots) {
    WriteTree("A");
    Fill(1001, 15);
    EXPECT_EQ(TafelIndividual[16].RIN, 0);
    // This spelling is in neither database, so it would be lost if slot 2 were read again.
    std::strcpy(TafelIndividual[2].Surname, "A2-UPPER");  // as the name formatter leaves it
    WriteTree("B");
    Fill(1001, 63);
    EXPECT_STREQ(TafelIndividual[2].Surname, "A2-UPPER");
    for (int i = 1; i <= 15; i++) EXPECT_EQ(TafelIndividual[i].Surname[0], 'A') << i;
    // The new slots come from the files as they are now, reached through the persons kept in slots
    // 8 to 15: slot 16 is the father of slot 8 and reads "B16".
    for (int i = 16; i <= 63; i++) EXPECT_EQ(std::string(TafelIndividual[i].Surname), "B" + std::to_string(i));
    EXPECT_EQ(iTafelFilledTo, 63);
    EXPECT_EQ(TafelIndividual[64].RIN, 0);
}

// With the same root, a smaller chart does not lower the mark. Going back to six generations thus
// finds all 63 slots filled, and the surnames keep the tag A while the files already say B.
TEST_F(PedigreeTableTest, ShrinkingAndGrowingBackReadsNothingThatWasFilled) {
    WriteTree("A");
    Fill(1001, 63);
    Fill(1001, 7);
    EXPECT_EQ(iTafelFilledTo, 63);  // slots 8 to 63 still hold their persons
    WriteTree("B");
    Fill(1001, 63);
    for (int i = 1; i <= 63; i++) EXPECT_EQ(std::string(TafelIndividual[i].Surname), "A" + std::to_string(i));
}

TEST_F(PedigreeTableTest, EmptyTafelClearsEveryRinAndTheMark) {
    WriteTree("A");
    Fill(1001, 63);
    EmptyTafel();
    for (int i = 1; i < TAFEL_SLOTS; i++) EXPECT_EQ(TafelIndividual[i].RIN, 0) << i;
    EXPECT_EQ(iTafelFilledTo, 0);
    // RIN 1 of another database after an Open: everything comes from the new files.
    WriteTree("B");
    // The root is 1001 as before, so without EmptyTafel the cache rule would keep the persons of
    // the first database.
    Fill(1001, 15);
    EXPECT_STREQ(TafelIndividual[15].Surname, "B15");
}

TEST_F(PedigreeTableTest, RootWithoutParentsAndRootZero) {
    Describe(kFamily);
    // Person 41 has no parents in kFamily, so the pass leaves every slot above the root empty at
    // full depth.
    Fill(41, 63);
    EXPECT_EQ(TafelIndividual[1].RIN, 41);
    for (int i = 2; i <= 63; i++) EXPECT_EQ(TafelIndividual[i].RIN, 0) << i;

    // RIN 0 stands for no person: slot 1 stays empty, and the previous root is cleared as well.
    Fill(0, 15);
    for (int i = 1; i < TAFEL_SLOTS; i++) EXPECT_EQ(TafelIndividual[i].RIN, 0) << i;
}

TEST_F(PedigreeTableTest, PersonWhoIsTheirOwnFather) {
    Describe(R"(
person 1 | surname=Loop | parents=1
marriage 1 | husband=1 | wife=2
person 2 | surname=Wife
)");
    Fill(1, 63);
    for (int i = 1; i <= 32; i *= 2) {
        EXPECT_EQ(TafelIndividual[i].RIN, 1) << i;
        // For i = 1 the next slot is 2, itself on the father's line, so it holds 1; from i = 2 on
        // it is a mother's slot.
        EXPECT_EQ(TafelIndividual[i + 1].RIN, i == 1 ? 1 : 2) << i + 1;
    }
    EXPECT_STREQ(TafelIndividual[33].Surname, "Wife");
    EXPECT_EQ(TafelIndividual[6].RIN, 0);  // the wife has no parents recorded
}

TEST_F(PedigreeTableTest, NeverFillsPastSlot63) {
    WriteTree("A");
    TafelIndividual[64].RIN = 0;
    // 127 would be seven generations. The fill stops at 63, and the mark says 63 rather than the
    // number asked for.
    Fill(1001, 127);
    EXPECT_EQ(TafelIndividual[63].RIN, 1063);
    EXPECT_EQ(TafelIndividual[64].RIN, 0);
    EXPECT_EQ(iTafelFilledTo, 63);
}

TEST_F(PedigreeTableTest, RinPastTheEndOfIndiv2GivesAnEmptyPersonInSlotOne) {
    Describe(kFamily);
    // The old values show that an unreadable record overwrites the slot with empty fields. The
    // slot keeps the RIN asked for, 500, while the highest person in kFamily is 43.
    std::strcpy(TafelIndividual[1].Surname, "stale");
    TafelIndividual[1].BirthDate.Year = 1234;
    UPDATETAFEL(500);
    EXPECT_EQ(TafelIndividual[1].RIN, 500);
    EXPECT_STREQ(TafelIndividual[1].Surname, "");
    EXPECT_EQ(TafelIndividual[1].BirthDate.Year, 0);
    EXPECT_EQ(TafelIndividual[2].RIN, 0);
}

TEST_F(PedigreeTableTest, TruncatedFilesReadAsZeroFromTheCut) {
    Describe(kFamily);
    // INDIV2.DAT ends inside the root's birth date; NAME2.DAT inside its last text.
    std::filesystem::resize_file(Dir() / "INDIV2.DAT", 1 * 92 + 13);
    const auto nameSize = std::filesystem::file_size(Dir() / "NAME2.DAT");
    std::filesystem::resize_file(Dir() / "NAME2.DAT", nameSize - 5);
    UPDATETAFEL(1);
    EXPECT_EQ(TafelIndividual[1].RIN, 1);
    EXPECT_STREQ(TafelIndividual[1].Surname, "Brandt");
    EXPECT_STREQ(TafelIndividual[1].Given1, "Anna");
    EXPECT_EQ(TafelIndividual[1].BirthDate.Year, 0);  // two of its three bytes exist
    // A date cut in the middle is not unpacked in part: the day is 0 just as the year is.
    EXPECT_EQ(TafelIndividual[1].BirthDate.Day, 0);
    EXPECT_STREQ(TafelIndividual[1].BirthPlace1, "");
    EXPECT_EQ(TafelIndividual[2].RIN, 0);  // the parents' MRIN lies past the cut
}

// What still shows when one file is gone: without INDIV2.DAT the root has neither name nor
// parents, without MARR2.DAT only the way to the parents is lost, and without NAME2.DAT the links
// hold, so the father is still 20, but the texts are empty.
struct MissingFileCase {
    const char* file;
    uint16_t expectedFather;
    const char* expectedRootSurname;
};
void PrintTo(const MissingFileCase& c, std::ostream* os) { *os << c.file << " missing"; }

class MissingFileTest : public PedigreeTableTest, public ::testing::WithParamInterface<MissingFileCase> {};

TEST_P(MissingFileTest, ShowsWhatTheOtherFilesHold) {
    Describe(kFamily);
    std::filesystem::remove(Dir() / GetParam().file);
    UPDATETAFEL(1);
    // The root's RIN comes from the call and not from a file, so it is there in each case.
    EXPECT_EQ(TafelIndividual[1].RIN, 1);
    EXPECT_STREQ(TafelIndividual[1].Surname, GetParam().expectedRootSurname);
    EXPECT_EQ(TafelIndividual[2].RIN, GetParam().expectedFather);
    if (std::strcmp(GetParam().file, "NAME2.DAT") == 0) {
        // Slot 7 is reached through two marriages, which shows that the links do not depend on the
        // texts.
        EXPECT_EQ(TafelIndividual[7].RIN, 43);
        EXPECT_STREQ(TafelIndividual[7].Given1, "");
        EXPECT_EQ(TafelIndividual[1].BirthDate.Year, 1942);  // dates need no texts
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, MissingFileTest,
                         ::testing::Values(MissingFileCase{"INDIV2.DAT", 0, ""},
                                           MissingFileCase{"MARR2.DAT", 0, "Brandt"},
                                           MissingFileCase{"NAME2.DAT", 20, ""}));

// File names are case-sensitive on Linux, so the reader has to accept both spellings.
TEST_F(PedigreeTableTest, LowerCaseFileNamesAreFound) {
    Describe(kFamily, fixture::FileNames::Lower);
    UPDATETAFEL(1);
    EXPECT_STREQ(TafelIndividual[1].Surname, "Brandt");
    EXPECT_EQ(TafelIndividual[7].RIN, 43);
}

TEST_F(PedigreeTableTest, DirectoryNamedIndiv2ReadsAsNoFile) {
    Describe(kFamily);
    std::filesystem::remove(Dir() / "INDIV2.DAT");
    // Linux opens a directory for reading without an error and fails only at the read, so a
    // successful open does not prove that there is a file. The result must equal that of a missing
    // INDIV2.DAT.
    std::filesystem::create_directory(Dir() / "INDIV2.DAT");
    UPDATETAFEL(1);
    EXPECT_EQ(TafelIndividual[1].RIN, 1);
    EXPECT_STREQ(TafelIndividual[1].Surname, "");
    EXPECT_EQ(TafelIndividual[2].RIN, 0);
}

TEST_F(PedigreeTableTest, ReadOnlyDatabaseIsLeftExactlyAsItWas) {
    Describe(kFamily);
    struct Snapshot {
        std::vector<uint8_t> bytes;
        timespec mtime;
    };
    std::map<std::string, Snapshot> before;
    for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
        struct stat st {};
        ASSERT_EQ(stat(entry.path().c_str(), &st), 0);
        // Taken before the permissions change, which does not touch the modification time.
        before[entry.path().filename()] = {ReadBytes(entry.path()), st.st_mtim};
        std::filesystem::permissions(entry.path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    }
    // Without write permission on the directory no file can be created in it; the execute bit must
    // stay, because the fill changes into it.
    std::filesystem::permissions(Dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    iMaxShownTafel = 63;
    UPDATETAFEL(1);
    // A second root empties the table and so makes the pass read the files again.
    UPDATETAFEL(20);
    EXPECT_EQ(TafelIndividual[2].RIN, 41);

    std::map<std::string, Snapshot> after;
    for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
        struct stat st {};
        ASSERT_EQ(stat(entry.path().c_str(), &st), 0);
        after[entry.path().filename()] = {ReadBytes(entry.path()), st.st_mtim};
    }
    // Equal counts rule out an added file; the loop below finds a changed one by its bytes, or by
    // its time if the same bytes were written back.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, snapshot] : before) {
        EXPECT_EQ(after[name].bytes, snapshot.bytes) << name;
        EXPECT_EQ(after[name].mtime.tv_sec, snapshot.mtime.tv_sec) << name;
        EXPECT_EQ(after[name].mtime.tv_nsec, snapshot.mtime.tv_nsec) << name;
    }
}

}  // namespace
