// SPDX-License-Identifier: GPL-3.0-or-later
// References that point past the end of every file, and pedigrees that loop: the table takes what
// can be read, stays finite, and the chart and the page show it.
#include <gtest/gtest.h>

#include <unistd.h>

#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "fuzz/reference_pedigree.h"
#include "print/print_job.h"
#include "shell/commands.h"
#include "state/view_state.h"
#include "tests/fixtures/description_input.h"
#include "tests/hardening/headless_program.h"
#include "tests/hardening/live_objects.h"
#include "tests/support/temp_dir.h"

namespace {

class BadReferencesTest : public ::testing::Test {
protected:
    void SetUp() override { hardening::ResetProgramState(); }
    void TearDown() override {
        if (chdir("/") != 0) ADD_FAILURE() << "cannot leave the database directory";
    }
    void Fill(const char* description, uint16_t root = 1) {
        input_ = kinlook_test::InputFromDescription(description, root);
        kinlook_test::FillFromInput(input_, tree_.dir("db"));
        ASSERT_EQ(fuzz::TableDifference(input_, TAFEL_LAST_SLOT), "");
    }
    // A paint of six generations and a printed page of the table, leaving nothing behind.
    void PaintAndPrint() {
        hardening::HeadlessProgram program(900, 700);
        program.session().drawing().defaultPrinterValue = "Printer,fake,LPT1:";
        const hardening::LiveObjects before = hardening::CurrentLiveObjects();
        iGenerations = 6;
        Repaint(program.mainWindow());
        EXPECT_EQ(PrintPedigree(program.mainWindow()), 0);
        EXPECT_EQ(hardening::CurrentLiveObjects(), before);
    }

    TempDir tree_{TempDir::Access::WalkableByAll};
    fuzz::DatabaseInput input_;
};

TEST_F(BadReferencesTest, ReferencesPastEveryEndReadAsNothing) {
    // Name indexes past NAME2.DAT (the highest, 65535, too), a parents' MRIN past MARR2.DAT, and
    // husbands and wives past INDIV2.DAT.
    Fill(R"(
person 1 | surname=@60000 | given=Anna | birthplace=@65535, Ulm, , @40000 | deathplace=@3 | parents=1
person 2 | surname=Vater | given=@65535 | parents=65535
person 3 | surname=Mutter | parents=2
marriage 1 | husband=2 | wife=3 | place=@65535, Bern
marriage 2 | husband=9000 | wife=65535 | date=1.2.1900
)");
    const TAFEL_INDIVIDUAL* t = TafelIndividual;
    EXPECT_STREQ(t[1].Surname, "");
    EXPECT_STREQ(t[1].Given1, "Anna");
    EXPECT_STREQ(t[1].BirthPlace1, "");
    EXPECT_STREQ(t[1].BirthPlace2, "Ulm");
    EXPECT_STREQ(t[1].BirthPlace4, "");
    EXPECT_STREQ(t[1].DeathPlace1, "Vater");  // index 3 is a text like any other
    EXPECT_STREQ(t[2].Given1, "");
    EXPECT_STREQ(t[2].MarriagePlace1, "");
    EXPECT_STREQ(t[2].MarriagePlace2, "Bern");
    EXPECT_EQ(t[4].RIN, 0);  // MRIN 65535 is past MARR2.DAT: no parents
    EXPECT_EQ(t[5].RIN, 0);
    // Persons past INDIV2.DAT fill their slots with their RIN and nothing else.
    EXPECT_EQ(t[6].RIN, 9000);
    EXPECT_EQ(t[7].RIN, 65535);
    EXPECT_STREQ(t[7].Surname, "");
    EXPECT_EQ(t[6].MarriageDate.Year, 1900);
    EXPECT_EQ(t[12].RIN, 0);
    EXPECT_EQ(t[15].RIN, 0);
    PaintAndPrint();
    EXPECT_STREQ(TafelIndividual[7].DisplayName, " ");  // an empty given name and surname
}

TEST_F(BadReferencesTest, APersonWhoIsTheirOwnParentFillsEverySlotWithThemselves) {
    Fill(R"(
person 1 | surname=Ouro | given=Boros | parents=1
marriage 1 | husband=1 | wife=1 | date=1.1.1900
)");
    for (int i = 1; i <= TAFEL_LAST_SLOT; ++i) {
        EXPECT_EQ(TafelIndividual[i].RIN, 1) << "slot " << i;
        EXPECT_STREQ(TafelIndividual[i].Surname, "Ouro") << "slot " << i;
    }
    EXPECT_EQ(TafelIndividual[TAFEL_SLOTS - 1].RIN, 0);  // slot 64 is never filled
    PaintAndPrint();
}

TEST_F(BadReferencesTest, APersonWhoIsTheirOwnGrandparentRepeatsEveryTwoGenerations) {
    // 1's father is 2, and 2's father is 1 again.
    Fill(R"(
person 1 | surname=Enkel | parents=1
person 2 | surname=Vater | parents=2
person 3 | surname=Mutter
person 4 | surname=Oma
marriage 1 | husband=2 | wife=3
marriage 2 | husband=1 | wife=4
)");
    const int fathersLine[] = {1, 2, 4, 8, 16, 32};
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(TafelIndividual[fathersLine[g]].RIN, g % 2 == 0 ? 1 : 2) << "slot " << fathersLine[g];
    EXPECT_EQ(TafelIndividual[5].RIN, 4);
    EXPECT_EQ(TafelIndividual[9].RIN, 3);
    EXPECT_EQ(TafelIndividual[17].RIN, 4);
    EXPECT_EQ(TafelIndividual[10].RIN, 0);
    PaintAndPrint();
}

TEST_F(BadReferencesTest, ClickingAroundALoopKeepsTheTableFinite) {
    Fill(R"(
person 1 | surname=Enkel | parents=1
person 2 | surname=Vater | parents=2
marriage 1 | husband=2 | wife=1
marriage 2 | husband=1 | wife=2
)");
    hardening::HeadlessProgram program(900, 700);
    iGenerations = 6;
    TafelOneRIN = 1;
    Repaint(program.mainWindow());
    for (int click = 0; click < 20; ++click) {
        const RECT& r = rectHitArea[2];  // the father, who is the root's son in turn
        program.windows().click(program.mainWindow(), r.left + 2, r.bottom - 2);
        program.Pump();
        EXPECT_EQ(TafelOneRIN, click % 2 == 0 ? 2 : 1);
        EXPECT_EQ(TafelIndividual[1].RIN, TafelOneRIN);
    }
}

}  // namespace
