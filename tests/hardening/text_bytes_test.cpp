// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of sixteen bytes from 0x80 to 0xFF and control characters: taken as stored, upper-cased
// in plain ASCII only, fitted by their measured widths, and drawn byte for byte on the screen
// and on the printed page.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "data/pedigree_table.h"
#include "fuzz/reference_pedigree.h"
#include "platform/gdi/drawing_record.h"
#include "platform/user/user.h"
#include "print/print_job.h"
#include "shell/commands.h"
#include "state/view_state.h"
#include "tests/fixtures/description_input.h"
#include "tests/hardening/headless_program.h"
#include "tests/support/temp_dir.h"
#include "text/display_vars.h"

namespace {

using platform::FindText;

// Every text is 16 bytes; levels 2 and 4 of the birth place mix control bytes into high ones.
const char kBytes[] = R"(
person 1 | surname="m\xFCller\x80\x9F\xFF\x01\x1B\x7F\x09\x0Ax\xE4" | given="\xC3\x28\xA0\xE2\x82\x28\xF0\x28\x8C\x28\xFE\xFFabcd" | birthplace=\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF, "\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0D\x0E\x0F\x10\x1F\x7F", \x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F, "\x90\x1B[2J\x1B]0;\x07\x9B\x9C\x9D\x9E" | parents=1
person 2 | surname=\x8A\x9A\x8E\x9E | given=\xC0\xE0
marriage 1 | husband=2 | place=\xA0\xA0, , , \x85
)";

// The upper case of Windows-1252: \xFC to \xDC, \xFF to \x9F, \xE4 to \xC4; the other bytes stay.
const std::string kSurnameShown = "M\xDCLLER\x80\x9F\x9F\x01\x1B\x7F\x09\x0AX\xC4";
// The literal is split after \xFF because a hex escape in C++ takes in all hex digits that follow,
// and a, b, c and d are hex digits.
const std::string kGiven =
    "\xC3\x28\xA0\xE2\x82\x28\xF0\x28\x8C\x28\xFE\xFF"
    "abcd";
const std::string kLevel1(16, '\xFF');
const std::string kLevel2 = "\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0D\x0E\x0F\x10\x1F\x7F";
const std::string kLevel3 = "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F";
const std::string kLevel4 = "\x90\x1B[2J\x1B]0;\x07\x9B\x9C\x9D\x9E";

class TextBytesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hardening::ResetProgramState();
        input_ = kinlook_test::InputFromDescription(kBytes);
        kinlook_test::FillFromInput(input_, tree_.dir("db"));
        ASSERT_EQ(fuzz::TableDifference(input_, TAFEL_LAST_SLOT), "");
    }
    void TearDown() override {
        if (chdir("/") != 0) ADD_FAILURE() << "cannot leave the database directory";
    }

    TempDir tree_{TempDir::Access::WalkableByAll};
    fuzz::DatabaseInput input_;
};

TEST_F(TextBytesTest, TextsAreReadByteForByte) {
    // Building a std::string from the field stops at the first NUL; the comparison covers the full
    // text because none of these texts contains a zero byte.
    EXPECT_EQ(std::string(TafelIndividual[1].Given1), kGiven);
    EXPECT_EQ(std::string(TafelIndividual[1].BirthPlace2), kLevel2);
    EXPECT_EQ(std::string(TafelIndividual[1].BirthPlace4), kLevel4);
    EXPECT_EQ(std::string(TafelIndividual[2].Surname), "\x8A\x9A\x8E\x9E");
}

TEST_F(TextBytesTest, DisplayStringsKeepEveryByteAndFitByWidth) {
    hardening::HeadlessProgram program;
    const HDC hdc = GetDC(program.mainWindow());
    const std::string fullPlace = kLevel1 + ", " + kLevel2 + ", " + kLevel3 + ", " + kLevel4;  // 70 bytes
    struct Case {
        int16_t width;  // 8 px a byte on the headless screen
        std::string name, birthPlace;
    };
    const Case cases[] = {
        {8 * 70, kGiven + " " + kSurnameShown, fullPlace.substr(0, 69)},
        {8 * 34, kGiven + " " + kSurnameShown, kLevel1 + ", " + kLevel4},
        {8 * 19, "\xC3. " + kSurnameShown, kLevel4},
        {8 * 16, kSurnameShown, kLevel4},
    };
    for (const Case& c : cases) {
        UPDATEDISPLAYVARS(hdc, c.width, 1, 1);
        EXPECT_EQ(std::string(TafelIndividual[1].DisplayName), c.name) << c.width;
        EXPECT_EQ(std::string(TafelIndividual[1].DisplayBirthPlace), c.birthPlace) << c.width;
    }
    // The father's surname of high letters in upper case: \x9A and \x9E to \x8A and \x8E.
    UPDATEDISPLAYVARS(hdc, 400, 1, 2);
    EXPECT_EQ(std::string(TafelIndividual[2].DisplayName), "\xC0\xE0 \x8A\x8A\x8E\x8E");
    EXPECT_EQ(std::string(TafelIndividual[2].DisplayMarriagePlace), "\xA0\xA0, \x85");
    ReleaseDC(program.mainWindow(), hdc);
}

TEST_F(TextBytesTest, TheChartAndThePageDrawTheBytesAsTheyAre) {
    hardening::HeadlessProgram program(1200, 700);
    iGenerations = 2;
    Repaint(program.mainWindow());
    const auto screen = program.session().surfaceLog(program.mainWindow());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(FindText(*screen, TafelIndividual[1].DisplayName).has_value());
    EXPECT_EQ(std::string(TafelIndividual[1].DisplayName).substr(0, kGiven.size()), kGiven);
    EXPECT_TRUE(FindText(*screen, TafelIndividual[1].DisplayBirthPlace).has_value());

    program.session().drawing().defaultPrinterValue = "Printer,fake,LPT1:";
    ASSERT_EQ(PrintPedigree(program.mainWindow()), 0);
    const auto job = program.session().drawing().lastPrintJob();
    ASSERT_EQ(job->framedPages.size(), 1u);
    const auto& page = job->framedPages[0];
    EXPECT_TRUE(FindText(page, TafelIndividual[1].DisplayName).has_value());
    EXPECT_TRUE(FindText(page, TafelIndividual[1].DisplayBirthPlace).has_value());
    EXPECT_TRUE(FindText(page, "\xC0\xE0 \x8A\x8A\x8E\x8E").has_value());
}

}  // namespace
