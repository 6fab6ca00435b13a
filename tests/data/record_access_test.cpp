// SPDX-License-Identifier: GPL-3.0-or-later
// The lookups over hand-written file bytes, so byte order and offsets are checked
// independently of the fixture writer.
#include "data/record_access.h"

#include <fcntl.h>
#include <unistd.h>

#include "data/database_pass.h"
#include "tests/data/database_test.h"

namespace {

// Writes known bytes into the database files of a test directory, opens a pass over them and
// compares what the lookups return with values worked out by hand. The files have to be written
// before OpenPass, which opens the streams the lookups read. From a person's record a lookup goes
// to the parents' marriage record, and from there to a spouse or the place texts. GETFATHERSRIN
// also fills a slot of the global TafelIndividual, so tests preset that slot where its old content
// matters.
class RecordAccessTest : public DatabaseTest {
protected:
    // Writes bytes at a position of a file, creating it (sparse) as needed.
    void Put(const char* file, uint32_t position, std::vector<uint8_t> bytes) {
        // Without O_TRUNC several calls can build up one file. A write beyond the end leaves a gap
        // that reads as zeros.
        const int fd = open((Dir() / file).c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), position), static_cast<ssize_t>(bytes.size()));
        close(fd);
    }
    // A whole record: the text padded with zeros to the record's end.
    void PutText(uint32_t index, const std::string& text) {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        // A record takes 21 bytes and its text starts at byte 2, which leaves 19. The text of
        // record 1 starts at 23 and its padding ends at 41.
        bytes.resize(19, 0);
        Put("NAME2.DAT", index * 21 + 2, bytes);
    }
    void OpenPass() { OpenDatabasePass(); }
    void TearDown() override {
        // The pass has to end before the base class's own teardown, while its files are still in
        // place.
        CloseDatabasePass();
        DatabaseTest::TearDown();
    }
};

TEST_F(RecordAccessTest, ReferencesAreLittleEndianMotherAtByte2FatherAtByte0) {
    // The field is at 92 + 78 = 170. Read in the wrong byte order it leads to marriage 1, whose
    // record below holds 9 for both spouses, so a mix-up shows in the results.
    Put("INDIV2.DAT", 1 * 92 + 78, {0x00, 0x01});  // parents: MRIN 256, not 1
    Put("MARR2.DAT", 256 * 28, {0x03, 0x00, 0x02, 0x00});
    Put("MARR2.DAT", 1 * 28, {0x09, 0x00, 0x09, 0x00});
    Put("NAME2.DAT", 0, std::vector<uint8_t>(21, 0));
    OpenPass();
    EXPECT_EQ(GETMOTHERSRIN(1), 2);
    EXPECT_EQ(GETFATHERSRIN(1, 2), 3);
}

TEST_F(RecordAccessTest, FatherLookupStoresTheMarriageAndOverwritesEmptyPlaceLevels) {
    Put("INDIV2.DAT", 5 * 92 + 78, {0x04, 0x00});
    // The wife, 7, is at bytes 2 and 3. The place numbers start at byte 10, two bytes each: 0,
    // then 1 for "Bern"; the next write supplies the last two.
    Put("MARR2.DAT", 4 * 28, {0x00, 0x00, 0x07, 0x00, 0xEE, 0xEE, 0x79, 0x63, 0x5A, 0xEE, 0x00, 0x00, 0x01, 0x00});
    Put("MARR2.DAT", 4 * 28 + 14, {0x00, 0x00, 0x00, 0x00});
    PutText(1, "Bern");
    OpenPass();
    TAFEL_INDIVIDUAL& slot = TafelIndividual[6];
    // A place number of 0 must write an empty text over "old", or a reused slot would show the
    // places of another marriage.
    for (char* place : {slot.MarriagePlace1, slot.MarriagePlace2, slot.MarriagePlace3, slot.MarriagePlace4})
        std::strcpy(place, "old");
    slot.RIN = 77;

    EXPECT_EQ(GETFATHERSRIN(5, 6), 0);  // no husband recorded: the marriage is stored all the same
    EXPECT_EQ(slot.MarriageDate, Date(22, 6, 1942, 2));
    EXPECT_EQ(MarriagePlace(slot), (PlaceLevels{"", "Bern", "", ""}));
    EXPECT_EQ(slot.RIN, 77);  // the caller sets the RIN
    EXPECT_EQ(GETMOTHERSRIN(5), 7);
}

TEST_F(RecordAccessTest, NoParentsOrNoChildLeaveTheSlotUntouched) {
    Put("INDIV2.DAT", 3 * 92, std::vector<uint8_t>(92, 0));
    Put("MARR2.DAT", 0, std::vector<uint8_t>(28, 0));
    OpenPass();
    // A nonzero pattern lets memcmp reveal a stray store even if it wrote zeros.
    std::memset(&TafelIndividual[4], 0x5A, sizeof(TAFEL_INDIVIDUAL));
    const TAFEL_INDIVIDUAL before = TafelIndividual[4];
    EXPECT_EQ(GETFATHERSRIN(3, 4), 0);
    EXPECT_EQ(GETFATHERSRIN(0, 4), 0);
    EXPECT_EQ(GETMOTHERSRIN(3), 0);
    EXPECT_EQ(GETMOTHERSRIN(0), 0);
    EXPECT_EQ(std::memcmp(&before, &TafelIndividual[4], sizeof before), 0);
}

TEST_F(RecordAccessTest, TextsEndAtTheirFirstZeroOrRunThroughSixteenBytes) {
    // Number 0 means no text, so GetName(0) must stay empty although this record holds one.
    PutText(0, "record zero");
    PutText(1, "ABCDEFGHIJKLMNOP");
    Put("NAME2.DAT", 1 * 21 + 18, {'X', 'Y', 'Z'});  // bytes after the text are not part of it
    // The explicit length keeps the leading zero and what follows it; a plain literal would give
    // an empty string.
    PutText(2, std::string("\0hidden", 7));
    PutText(3, "a\r\n\x1A\xFC b  ");
    // Just three of the sixteen text bytes exist, so the read is incomplete and the result is
    // empty, not "cut".
    Put("NAME2.DAT", 4 * 21 + 2, {'c', 'u', 't'});  // the file ends inside this text
    OpenPass();
    EXPECT_STREQ(GetName(0), "");
    EXPECT_STREQ(GetName(1), "ABCDEFGHIJKLMNOP");
    EXPECT_STREQ(GetName(2), "");
    EXPECT_STREQ(GetName(3), "a\r\n\x1A\xFC b  ");
    EXPECT_STREQ(GetName(4), "");
    EXPECT_STREQ(GetName(900), "");
}

TEST_F(RecordAccessTest, HighestPositionsAreReachedWithout16BitOverflow) {
    // The true position is 6029298. Cut to 16 bits it would be 65522, inside the zero-filled gap,
    // and the person would seem to have no parents.
    Put("INDIV2.DAT", 65535u * 92 + 78, {0xFF, 0xFF});
    Put("MARR2.DAT", 65535u * 28, {0xFE, 0xFF, 0xFD, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF});
    PutText(65535, "last");
    OpenPass();
    EXPECT_EQ(GETMOTHERSRIN(65535), 65533);
    EXPECT_EQ(GETFATHERSRIN(65535, 2), 65534);
    EXPECT_STREQ(TafelIndividual[2].MarriagePlace1, "last");
    EXPECT_STREQ(GetName(65535), "last");
}

TEST_F(RecordAccessTest, WithoutFilesEveryLookupGivesNothing) {
    OpenPass();
    EXPECT_EQ(hINDIV2, -1);
    EXPECT_EQ(hMARR2, -1);
    EXPECT_EQ(hNAME2, -1);
    EXPECT_EQ(fINDIV2, nullptr);
    EXPECT_EQ(fNAME2, nullptr);
    // With no marriage to read, the lookup has to give up before it stores anything in the slot.
    std::strcpy(TafelIndividual[2].MarriagePlace1, "kept");
    EXPECT_EQ(GETMOTHERSRIN(1), 0);
    EXPECT_EQ(GETFATHERSRIN(1, 2), 0);
    EXPECT_STREQ(GetName(1), "");
    EXPECT_STREQ(TafelIndividual[2].MarriagePlace1, "kept");
}

TEST_F(RecordAccessTest, ClosingThePassClosesEveryStream) {
    Put("INDIV2.DAT", 0, {0});
    Put("MARR2.DAT", 0, {0});
    Put("NAME2.DAT", 0, {0});
    OpenPass();
    EXPECT_GE(hINDIV2, 0);
    EXPECT_NE(fMARR2, nullptr);
    // The descriptor number is copied first because it is needed after the close, when fcntl must
    // fail on it.
    const int handle = hNAME2;
    CloseDatabasePass();
    EXPECT_EQ(fINDIV2, nullptr);
    EXPECT_EQ(fMARR2, nullptr);
    EXPECT_EQ(fNAME2, nullptr);
    EXPECT_EQ(fcntl(handle, F_GETFD), -1);
}

}  // namespace
