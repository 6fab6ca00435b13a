// SPDX-License-Identifier: GPL-3.0-or-later
// The family of a person: parents, marriages with spouse, date, place and children, siblings.
#include "data/person_family.h"

#include <vector>

#include "data/database_index.h"
#include "tests/data/database_test.h"

namespace {

// Root 1 has no parents and two marriages: 3 with no wife, 5 with Mary. Their children are written
// in the order 9, 4, 7; 8 is the child of marriage 3.
constexpr const char* kFamily = R"(
person 9 | surname=Root | given=Ida | parents=5
person 1 | surname=Root | given=Rolf
person 2 | surname=Lane | given=Mary
person 4 | surname=Root | given=Ben | parents=5
person 7 | surname=Root | given=Cora | parents=5
person 8 | surname=Root | given=Dan | parents=3
marriage 5 | husband=1 | wife=2 | date=12.3.1870 | place=Ashford, , Kent, England
marriage 3 | husband=1
marriage 6 | husband=2 | wife=2
)";

using Rins = std::vector<uint16_t>;

// Each test starts from the kFamily records and no remembered index, so a test may delete files
// without affecting the next.
class PersonFamilyTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // The index is kept between calls, so one left by an earlier test is dropped before this
        // test's records are written.
        ForgetDatabaseIndex();
        Describe(kFamily);
    }
};

// The text lists marriage 5 before 3 and the children as 9, 4, 7, so the expected 3, 5 and 4, 7, 9
// follow the numbers, not the order of writing.
TEST_F(PersonFamilyTest, RootWithoutParentsHasBothMarriagesInMrinOrderWithTheirChildrenInRinOrder) {
    const PERSON_FAMILY f = CurrentPersonFamily(1);
    EXPECT_EQ(f.RIN, 1);
    EXPECT_EQ(f.ParentsMRIN, 0);
    EXPECT_EQ(f.Father, 0);
    EXPECT_EQ(f.Mother, 0);
    EXPECT_TRUE(f.Siblings.empty());
    // Asserted, because the lines below index both entries.
    ASSERT_EQ(f.Marriages.size(), 2u);
    EXPECT_EQ(f.Marriages[0].MRIN, 3);
    EXPECT_EQ(f.Marriages[0].Spouse, 0);  // no wife recorded
    EXPECT_EQ(f.Marriages[0].Children, Rins{8});
    EXPECT_EQ(f.Marriages[1].MRIN, 5);
    EXPECT_EQ(f.Marriages[1].Spouse, 2);
    EXPECT_EQ(f.Marriages[1].MarriageDate, Date(12, 3, 1870, 2));
    // The place is split at its commas and an empty part keeps its slot as 0: "Ashford" is part 0,
    // the blank part 1, "Kent" part 2.
    EXPECT_NE(f.Marriages[1].MarriagePlace[0], 0);
    EXPECT_EQ(f.Marriages[1].MarriagePlace[1], 0);
    EXPECT_NE(f.Marriages[1].MarriagePlace[2], 0);
    EXPECT_EQ(f.Marriages[1].Children, (Rins{4, 7, 9}));
}

// Marriage 5 has children 4, 7 and 9; person 7 is left out of the own siblings, and so is 8, who
// shares only the father through marriage 3.
TEST_F(PersonFamilyTest, ChildHasParentsAndTheOtherChildrenAsSiblings) {
    const PERSON_FAMILY f = CurrentPersonFamily(7);
    EXPECT_EQ(f.ParentsMRIN, 5);
    EXPECT_EQ(f.Father, 1);
    EXPECT_EQ(f.Mother, 2);
    EXPECT_EQ(f.Siblings, (Rins{4, 9}));
    EXPECT_TRUE(f.Marriages.empty());
}

TEST_F(PersonFamilyTest, SpouseSeesTheMarriageFromTheOtherSideAndNobodyIsTheirOwnSpouse) {
    const PERSON_FAMILY f = CurrentPersonFamily(2);
    // Person 2 matches both sides of marriage 6, so a count of 2 shows that it is not entered
    // twice.
    ASSERT_EQ(f.Marriages.size(), 2u);
    EXPECT_EQ(f.Marriages[0].MRIN, 5);
    EXPECT_EQ(f.Marriages[0].Spouse, 1);
    EXPECT_EQ(f.Marriages[1].MRIN, 6);  // recorded as husband and wife: listed once, no spouse
    EXPECT_EQ(f.Marriages[1].Spouse, 0);
}

TEST_F(PersonFamilyTest, NobodyHasNoFamilyAndAMissingMarriageFileNoMarriages) {
    const PERSON_FAMILY none = CurrentPersonFamily(3);
    EXPECT_EQ(none.Father, 0);
    EXPECT_TRUE(none.Marriages.empty());
    // Person 7's own record still names marriage 5, but father and siblings are found through the
    // marriage file, so both come back empty.
    std::filesystem::remove(Dir() / "MARR2.DAT");
    const PERSON_FAMILY f = CurrentPersonFamily(7);
    EXPECT_EQ(f.Father, 0);
    EXPECT_TRUE(f.Siblings.empty());
    EXPECT_TRUE(CurrentPersonFamily(1).Marriages.empty());
}

}  // namespace
