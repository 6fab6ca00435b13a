// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled sample database: its files are what its description gives, and RIN 1's six
// generations are complete.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>

#include "data/pedigree_table.h"
#include "state/view_state.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture/description_parser.h"

namespace {

// Checks the committed sample against its description in two ways: the description is written out
// afresh and compared byte for byte, and the committed folder is loaded into the pedigree slots.
const std::filesystem::path kExamples = KINLOOK_SOURCE_DIR "/examples";

TEST(SampleDatabase, CommittedFilesAreWhatTheDescriptionGives) {
    TempDir dir;
    fixture::WriteDatabase(fixture::ReadDescriptionFile(kExamples / "sample.txt"), dir.path());
    for (const char* file : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"})
        EXPECT_EQ(ReadBytes(dir.path() / file), ReadBytes(kExamples / "sample" / file)) << file;
}

TEST(SampleDatabase, FillsSixGenerationsForRinOne) {
    const fixture::Description sample = fixture::ReadDescriptionFile(kExamples / "sample.txt");
    EXPECT_GE(sample.persons.size(), 120u);
    std::strcpy(CurrentDirectory, (kExamples / "sample").c_str());
    EmptyTafel();
    // Six full generations take 1 + 2 + 4 + 8 + 16 + 32 = 63 slots, numbered from 1.
    iMaxShownTafel = 63;
    UPDATETAFEL(1);
    // RIN 0 marks an empty slot, so one missing ancestor fails here under its slot number.
    for (int i = 1; i <= 63; i++) EXPECT_NE(TafelIndividual[i].RIN, 0) << i;
    EXPECT_STREQ(TafelIndividual[1].Surname, "Quellenbrockart");
    EmptyTafel();
    EXPECT_EQ(chdir("/"), 0);
}

}  // namespace
