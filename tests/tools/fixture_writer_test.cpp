// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture writer: the bytes it writes at the documented offsets, and its errors.
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tools/fixture/description_parser.h"

namespace {

// Turns text descriptions into the three database files in a temporary directory, reads the files
// back as raw bytes and compares them at literal offsets, so a change of layout shows up here. A
// record starts at its number times its size: 92 bytes for a person, 28 for a marriage, 21 for a
// name. Persons and marriages hold little-endian name numbers that lead to the texts in the name
// file. A table of bad descriptions pins the parser's messages word for word.
uint16_t Word(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
// The text follows two other bytes, so that of index 1 begins at byte 23. A text that fills all 16
// bytes has no terminator, which is why strnlen bounds the length.
std::string Text(const std::vector<uint8_t>& name2, uint16_t index) {
    const auto* p = reinterpret_cast<const char*>(name2.data() + index * 21 + 2);
    return std::string(p, strnlen(p, 16));
}

class FixtureWriterTest : public ::testing::Test {
protected:
    // The upper-case names are read whatever names says, so a test that asks for Lower must load
    // the members again itself.
    void Write(std::string_view description, fixture::FileNames names = fixture::FileNames::Upper) {
        fixture::WriteDatabaseFromText(description, dir_.path(), names);
        indiv_ = ReadBytes(dir_.path() / "INDIV2.DAT");
        marr_ = ReadBytes(dir_.path() / "MARR2.DAT");
        name_ = ReadBytes(dir_.path() / "NAME2.DAT");
    }
    TempDir dir_;
    std::vector<uint8_t> indiv_, marr_, name_;
};

TEST_F(FixtureWriterTest, WritesEachFieldAtItsOffsetAndZerosElsewhere) {
    Write(R"(
# a comment
person 3 | surname=Vogel | given="  Eva |x" | birth=22.6.1942 | birthplace=Ulm, , Baden, Germany | death=raw:010203 | deathplace=Ulm | parents=300
marriage 2 | wife=3 | date=0.13.0.1 | place=, Bern
person 1 | surname=Vogel | given=@999
)");
    // The highest number sets the size: persons 3 and 1 give records 0 to 3, with record 2 left as
    // a gap.
    ASSERT_EQ(indiv_.size(), 4u * 92);
    ASSERT_EQ(marr_.size(), 3u * 28);
    const size_t p = 3 * 92;
    EXPECT_EQ(Text(name_, Word(indiv_, p + 0)), "Vogel");
    EXPECT_EQ(Text(name_, Word(indiv_, p + 2)), "  Eva |x");
    // The three bytes hold the year in 12 bits, month in 5, day in 5 and modifier in 2, highest
    // first: 1942 is 0x796, then 00110, 10110 and 10 make 79 63 5A. Modifier 2 is what a date
    // written without one gets.
    EXPECT_EQ(std::vector<uint8_t>(indiv_.begin() + p + 11, indiv_.begin() + p + 14),
              (std::vector<uint8_t>{0x79, 0x63, 0x5A}));
    EXPECT_EQ(Text(name_, Word(indiv_, p + 15)), "Ulm");
    // The blank level becomes index 0 and keeps its place, so Baden stays in the third field.
    EXPECT_EQ(Word(indiv_, p + 17), 0);
    EXPECT_EQ(Text(name_, Word(indiv_, p + 19)), "Baden");
    EXPECT_EQ(Text(name_, Word(indiv_, p + 21)), "Germany");
    EXPECT_EQ(std::vector<uint8_t>(indiv_.begin() + p + 35, indiv_.begin() + p + 38), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(Word(indiv_, p + 39), Word(indiv_, p + 15));  // equal texts are pooled
    // 300 needs both bytes, and it is stored although the description has no marriage 300.
    EXPECT_EQ(Word(indiv_, p + 78), 300);
    EXPECT_EQ(Word(indiv_, 1 * 92 + 0), Word(indiv_, p + 0));
    // A value with @ goes in as the name index itself, and no name record is made for it.
    EXPECT_EQ(Word(indiv_, 1 * 92 + 2), 999);

    const size_t m = 2 * 28;
    EXPECT_EQ(Word(marr_, m + 0), 0);
    EXPECT_EQ(Word(marr_, m + 2), 3);
    EXPECT_EQ(std::vector<uint8_t>(marr_.begin() + m + 6, marr_.begin() + m + 9),
              (std::vector<uint8_t>{0x00, 0x06, 0x81}));
    EXPECT_EQ(Word(marr_, m + 10), 0);
    EXPECT_EQ(Text(name_, Word(marr_, m + 12)), "Bern");

    // Indexes in order of first use, persons before marriages: Vogel, "  Eva |x", Ulm, Baden, Germany, Bern.
    EXPECT_EQ(Word(indiv_, p + 0), 1);
    EXPECT_EQ(Word(marr_, m + 12), 6);
    ASSERT_EQ(name_.size(), 7u * 21);

    // Everything the viewer does not read is zero.
    std::vector<uint8_t> unread;
    for (size_t r = 0; r < 4; r++)
        for (size_t o : {4, 5, 6, 7, 8, 9, 10, 14, 23, 34, 47, 60, 77, 80, 91}) unread.push_back(indiv_[r * 92 + o]);
    for (size_t k = 0; k < 7; k++)
        for (size_t o : {0, 1, 18, 19, 20}) unread.push_back(name_[k * 21 + o]);
    EXPECT_EQ(unread, std::vector<uint8_t>(unread.size(), 0));
}

TEST_F(FixtureWriterTest, SixteenByteTextsEscapesAndLowerCaseNames) {
    // The raw string leaves the backslashes to the parser, which has to turn \xFC into one byte
    // and undo the escaped quotes and backslash.
    Write(R"(person 1 | surname=Sixteen-Bytes-Ok | given=J\xFCrgen \"J\\\")", fixture::FileNames::Lower);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "INDIV2.DAT"));
    indiv_ = ReadBytes(dir_.path() / "indiv2.dat");
    name_ = ReadBytes(dir_.path() / "name2.dat");
    ASSERT_EQ(indiv_.size(), 2u * 92);
    EXPECT_EQ(Text(name_, Word(indiv_, 92)), "Sixteen-Bytes-Ok");
    EXPECT_EQ(name_[1 * 21 + 18], 0);  // no terminator inside the 16 bytes, the next byte is not text
    EXPECT_EQ(Text(name_, Word(indiv_, 94)), "J\xFCrgen \"J\\\"");
}

TEST_F(FixtureWriterTest, AnEmptyDescriptionGivesRecordZeroOnly) {
    Write("");
    EXPECT_EQ(indiv_.size(), 92u);
    EXPECT_EQ(marr_.size(), 28u);
    EXPECT_EQ(name_.size(), 21u);
}

struct BadDescription {
    const char* text;
    const char* message;
};
// GoogleTest prints parameters through this, so a failing case shows its message.
void PrintTo(const BadDescription& c, std::ostream* os) { *os << c.message; }

class DescriptionErrorTest : public ::testing::TestWithParam<BadDescription> {};

TEST_P(DescriptionErrorTest, SaysWhatAndWhere) {
    try {
        fixture::ParseDescription(GetParam().text);
        FAIL() << "accepted: " << GetParam().text;
    } catch (const fixture::DescriptionError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DescriptionErrorTest,
    ::testing::Values(
        BadDescription{"\n# c\nperson 1 | surname=Seventeen-Bytes!!",
                       "line 3: a text has at most 16 bytes: \"Seventeen-Bytes!!\""},
        BadDescription{"person 1 | nickname=Al", "line 1: unknown person field \"nickname\""},
        BadDescription{"marriage 1 | date=32.1.1900", "line 1: the day must be a number 0..31: \"32\""},
        BadDescription{"person 1 | birth=1.1", "line 1: a date is D.M.Y, D.M.Y.MODIFIER or raw:HHHHHH: \"1.1\""},
        BadDescription{"person 1 | birth=1.1.1900.4", "line 1: the modifier must be a number 0..3: \"4\""},
        BadDescription{"person 70000", "line 1: the RIN must be a number 1..65535: \"70000\""},
        BadDescription{"marriage 0", "line 1: the MRIN must be a number 1..65535: \"0\""},
        BadDescription{"person 1 | surname=\"open", "line 1: unclosed quote"},
        BadDescription{"person 1 | surname", "line 1: expected key=value: \"surname\""},
        BadDescription{"family 1", "line 1: a line begins with \"person N\" or \"marriage N\""},
        BadDescription{"person 1 | birthplace=a,b,c,d,e", "line 1: a place has at most 4 levels"}));

TEST(FixtureWriter, RefusesRepeatedAndZeroRecordNumbers) {
    TempDir dir;
    EXPECT_THROW(fixture::WriteDatabaseFromText("person 2\nperson 2", dir.path()), std::runtime_error);
    // The parser already refuses number 0, so the writer's own check is reached with a Description
    // built by hand.
    fixture::Description zero;
    zero.marriages.push_back({});
    EXPECT_THROW(fixture::WriteDatabase(zero, dir.path()), std::runtime_error);
}

}  // namespace
