// SPDX-License-Identifier: GPL-3.0-or-later
// Finding persons by name: folding, word prefixes in any order, the list order, and when the index
// of a database is read again.
#include "data/person_index.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <utility>
#include <vector>

#include "data/database_index.h"
#include "tests/data/database_test.h"
#include "text/person_entry.h"

namespace {

// RIN 11 is free; 7's texts fill all 16 bytes; 4 has no surname; 5, 6 and 8 differ only in birth year.
constexpr const char* kNames = R"(
person 1 | surname=M\xFCller | given=Hans | birth=1.1.1900
person 2 | surname=Muller | given=Anna | birth=0.0.1890.1
person 3 | surname=Mar\xEDn | given=Jos\xE9 | given2=Luis | given3=Carlos
person 4 | given=Nobody | death=0.19.1750
person 5 | surname=Smith | given=John | birth=0.0.1850
person 6 | surname=Smith | given=John | birth=3.4.1820
person 7 | surname="Abcdefghijklmnop" | given="Qrstuvwxyzabcdef"
person 8 | surname=smith | given=John
person 9 | surname=Stra\xDFe | given=Eva
person 10 | surname=Smith-Jones | given=Mary | death=2.2.1901
person 12 | surname=O'Brien | given=@999
)";

std::vector<uint16_t> Rins(const PERSON_INDEX& index, const std::vector<uint16_t>& positions) {
    std::vector<uint16_t> rins;
    for (uint16_t p : positions) rins.push_back(index.Persons[p].RIN);
    return rins;
}

class PersonIndexTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        ForgetDatabaseIndex();
    }
    std::vector<uint16_t> Find(std::string_view query) {
        const PERSON_INDEX& index = CurrentPersonIndex();
        std::vector<uint16_t> positions;
        FindPersons(index, query, positions);
        return Rins(index, positions);
    }
};

TEST_F(PersonIndexTest, QueriesFindTheirPersonsInListOrder) {
    Describe(kNames);
    const std::vector<std::pair<std::string, std::vector<uint16_t>>> cases = {
        {"", {4, 7, 3, 2, 1, 12, 8, 6, 5, 10, 9}},  // everyone: empty surname first
        {"muller", {2, 1}},                         // ü folds to u; equal surnames sort by given name
        {"M\xDCLLER", {2, 1}},                      // capital accented letters fold too
        {"marin", {3}},
        {"MAR\xCDN", {3}},
        {"carlos", {3}},            // the third given name
        {"luis jose", {3}},         // words in any order
        {"jos\xE9 mar", {3}},       // prefixes
        {"john smith", {8, 6, 5}},  // birth year: none, 1820, 1850
        {"smith", {8, 6, 5, 10}},   // "Smith-Jones" has the word "smith"
        {"jones", {10}},
        {"j s", {8, 6, 5, 10}},
        {"abcdefghijklmnop", {7}},  // 16 bytes without an end in the file
        {"qrst", {7}},
        {"abcdefghijklmnopq", {}},
        {"nobody", {4}},
        {"strasse", {9}},  // ß folds to ss
        {"o'brien", {12}},
        {"brien", {12}},
        {"h", {1}},
        {"ohn", {}},  // inside a word, not at its beginning
        {"zzz", {}},
        {"  smith   john  ", {8, 6, 5}},
    };
    for (const auto& [query, expected] : cases) EXPECT_EQ(Find(query), expected) << "query \"" << query << "\"";
}

TEST_F(PersonIndexTest, EntryTextsShowCapitalSurnameGivenNamesRinAndKnownYears) {
    Describe(kNames);
    const PERSON_INDEX& index = CurrentPersonIndex();
    const std::vector<std::pair<uint16_t, std::string>> cases = {
        {1, "M\xDCLLER, Hans  (1)  b. 1900"},
        {2, "MULLER, Anna  (2)  b. 1890"},
        {3, "MAR\xCDN, Jos\xE9 Luis Carlos  (3)"},
        {4, "Nobody  (4)"},  // no surname; a status date (STILLBORN) has no year
        {7, "ABCDEFGHIJKLMNOP, Qrstuvwxyzabcdef  (7)"},
        {9,
         "STRA\xDF"
         "E, Eva  (9)"},
        {10, "SMITH-JONES, Mary  (10)  d. 1901"},
        {12, "O'BRIEN  (12)"},  // a name index past the end of NAME2.DAT is the empty text
        {11, "(11)"},           // a free record is nobody
    };
    for (const auto& [rin, expected] : cases) EXPECT_EQ(GetPersonEntryTextOfRIN(index, rin), expected) << rin;
    EXPECT_EQ(FindPersonByRIN(index, 11), nullptr);
    EXPECT_EQ(GetPersonGivenNames(index, *FindPersonByRIN(index, 3)), "Jos\xE9 Luis Carlos");
}

int OpenDescriptors() {
    int count = 0;
    DIR* dir = opendir("/proc/self/fd");
    while (readdir(dir) != nullptr) count++;
    closedir(dir);
    return count;
}

TEST_F(PersonIndexTest, IsReadAgainOnlyWhenAFileChangedAndLeavesNoFileOpen) {
    Describe("person 1 | surname=Alder | given=Ann\n");
    const int descriptors = OpenDescriptors();
    EXPECT_EQ(Find("alder"), std::vector<uint16_t>{1});
    EXPECT_EQ(OpenDescriptors(), descriptors);
    const char* texts = CurrentPersonIndex().NameTexts.get();
    EXPECT_EQ(CurrentPersonIndex().NameTexts.get(), texts) << "read again though nothing changed";

    // A text of the same length: the size stays, the time of the change does not.
    Describe("person 1 | surname=Birch | given=Ann\n");
    struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (Dir() / "NAME2.DAT").c_str(), times, 0), 0);
    EXPECT_EQ(Find("alder"), std::vector<uint16_t>{});
    EXPECT_EQ(Find("birch"), std::vector<uint16_t>{1});
}

TEST_F(PersonIndexTest, MissingOrShortFilesGiveWhatCanBeRead) {
    Describe(kNames);
    std::filesystem::remove(Dir() / "NAME2.DAT");
    EXPECT_EQ(Find("smith"), std::vector<uint16_t>{});
    EXPECT_EQ(Find("").size(), 11u);  // the persons are there, with empty names
    // INDIV2.DAT cut inside record 12, past its names: 12 keeps its surname index, its years are 0.
    Describe(kNames);
    std::filesystem::resize_file(Dir() / "INDIV2.DAT", 12 * 92 + 4);
    EXPECT_EQ(Find("brien"), std::vector<uint16_t>{12});
    std::filesystem::remove(Dir() / "INDIV2.DAT");
    EXPECT_EQ(Find(""), std::vector<uint16_t>{});
}

}  // namespace
