// SPDX-License-Identifier: GPL-3.0-or-later
// Each of the three database files missing, empty, cut at every byte, replaced by something that is
// not a regular file, or unreadable: the table holds what the readable bytes say and nothing else,
// and a paint and a printed page of it work.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "data/pedigree_table.h"
#include "fuzz/reference_pedigree.h"
#include "print/print_job.h"
#include "shell/commands.h"
#include "state/view_state.h"
#include "tests/fixtures/description_input.h"
#include "tests/hardening/headless_program.h"
#include "tests/hardening/live_objects.h"
#include "tests/hardening/unprivileged.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using fuzz::DatabaseFile;

// Four complete generations: person n has the parents 2n and 2n + 1 through marriage n.
fixture::Description FourGenerations() {
    fixture::Description d;
    for (uint16_t n = 1; n <= 15; ++n) {
        fixture::Person p;
        p.rin = n;
        p.surname.text = "Surname" + std::to_string(n);
        p.given.text = "Given" + std::to_string(n);
        p.birth = fixture::PackDate(n, 1 + n % 12, 1800 + n, n % 4);
        p.birthPlace = {fixture::Text{"Town" + std::to_string(n)}, fixture::Text{"County"}, fixture::Text{},
                        fixture::Text{"Land"}};
        p.death = fixture::PackDate(28 - n, 12 - n % 12, 1870 + n, 2);
        p.deathPlace = {fixture::Text{"Town" + std::to_string(n + 1)}};
        p.parents = n <= 7 ? n : 0;
        d.persons.push_back(p);
        if (n <= 7) {
            fixture::Marriage m;
            m.mrin = n;
            m.husband = static_cast<uint16_t>(2 * n);
            m.wife = static_cast<uint16_t>(2 * n + 1);
            m.date = fixture::PackDate(1, n, 1790 + n, 1);
            m.place = {fixture::Text{"Church" + std::to_string(n)}, fixture::Text{}, fixture::Text{"Land"}};
            d.marriages.push_back(m);
        }
    }
    return d;
}

std::string Name(int file) { return fuzz::FileName(static_cast<DatabaseFile>(file), false); }

class BadFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hardening::ResetProgramState();
        good_ = kinlook_test::InputFromDescription(FourGenerations());
        db_ = tree_.dir("db");
    }
    void TearDown() override {
        if (chdir("/") != 0) ADD_FAILURE() << "cannot leave the database directory";
    }

    // The input with one file missing, as the table must show it.
    fuzz::DatabaseInput Without(int file) const {
        fuzz::DatabaseInput input = good_;
        input.flags = static_cast<uint8_t>(fuzz::kLeaveOutIndiv << file);
        return input;
    }
    // Writes all files of the good database but `file`, which the test puts in place itself.
    fs::path WriteAllBut(int file) {
        fuzz::WriteDatabaseFiles(Without(file), db_);
        return db_ / Name(file);
    }
    void Fill() {
        std::snprintf(CurrentDirectory, sizeof CurrentDirectory, "%s", db_.c_str());
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        EmptyTafel();
        iMaxShownTafel = TAFEL_LAST_SLOT;
        UPDATETAFEL(1);
    }

    TempDir tree_{TempDir::Access::WalkableByAll};
    fs::path db_;
    fuzz::DatabaseInput good_;
};

TEST_F(BadFilesTest, EveryCutOfEveryFileReadsAsZeroFromTheCut) {
    for (int file = fuzz::kIndiv; file <= fuzz::kName; ++file) {
        for (size_t size = 0; size <= good_.files[file].size(); ++size) {
            fuzz::DatabaseInput input = good_;
            input.files[file].resize(size);
            kinlook_test::FillFromInput(input, db_);
            ASSERT_EQ(fuzz::TableDifference(input, TAFEL_LAST_SLOT), "") << Name(file) << " cut to " << size;
        }
    }
}

TEST_F(BadFilesTest, CutsAtRecordsGiveTheDocumentedSlots) {
    // INDIV2.DAT ends after person 3: the grandparents are named by MARR2.DAT but read as nobody's fields.
    fuzz::DatabaseInput input = good_;
    input.files[fuzz::kIndiv].resize(4 * 92);
    kinlook_test::FillFromInput(input, db_);
    EXPECT_STREQ(TafelIndividual[3].Surname, "Surname3");
    EXPECT_EQ(TafelIndividual[4].RIN, 4);
    EXPECT_STREQ(TafelIndividual[4].Surname, "");
    EXPECT_EQ(TafelIndividual[4].BirthDate.Year, 0);
    EXPECT_EQ(TafelIndividual[8].RIN, 0);  // person 4's parents are past the cut

    // MARR2.DAT cut in the middle of marriage 2's date: husband and wife are read, the date is not.
    input = good_;
    input.files[fuzz::kMarr].resize(2 * 28 + 7);
    kinlook_test::FillFromInput(input, db_);
    EXPECT_EQ(TafelIndividual[4].RIN, 4);
    EXPECT_EQ(TafelIndividual[5].RIN, 5);
    EXPECT_EQ(TafelIndividual[4].MarriageDate.Year, 0);
    EXPECT_STREQ(TafelIndividual[4].MarriagePlace1, "");
    EXPECT_EQ(TafelIndividual[6].RIN, 0);  // marriage 3 is past the cut
    EXPECT_EQ(TafelIndividual[2].MarriageDate.Year, 1791);
}

TEST_F(BadFilesTest, AFileThatIsNotThereOrNotARegularFileIsNoFile) {
    struct Defect {
        const char* what;
        void (*make)(const fs::path& file);
    };
    const Defect defects[] = {
        {"missing", [](const fs::path&) {}},
        {"a directory", [](const fs::path& file) { fs::create_directory(file); }},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a dangling link", [](const fs::path& file) { fs::create_symlink("nowhere", file); }},
        {"a link loop", [](const fs::path& file) { fs::create_symlink(file.filename(), file); }},
    };
    for (const Defect& defect : defects) {
        for (int file = fuzz::kIndiv; file <= fuzz::kName; ++file) {
            const fs::path path = WriteAllBut(file);
            defect.make(path);
            Fill();
            EXPECT_EQ(fuzz::TableDifference(Without(file), TAFEL_LAST_SLOT), "") << Name(file) << " " << defect.what;
            fs::remove_all(path);
        }
    }
    // What that means, file by file: no INDIV2.DAT is a root without fields or parents, no MARR2.DAT
    // a root without parents, no NAME2.DAT every slot without its texts.
    WriteAllBut(fuzz::kIndiv);
    Fill();
    EXPECT_EQ(TafelIndividual[1].RIN, 1);
    EXPECT_STREQ(TafelIndividual[1].Surname, "");
    EXPECT_EQ(TafelIndividual[2].RIN, 0);
    WriteAllBut(fuzz::kMarr);
    Fill();
    EXPECT_STREQ(TafelIndividual[1].Surname, "Surname1");
    EXPECT_EQ(TafelIndividual[2].RIN, 0);
    WriteAllBut(fuzz::kName);
    Fill();
    EXPECT_EQ(TafelIndividual[15].RIN, 15);
    EXPECT_STREQ(TafelIndividual[15].Surname, "");
    EXPECT_EQ(TafelIndividual[15].BirthDate.Year, 1815);
}

TEST_F(BadFilesTest, AnUnreadableFileIsNoFile) {
    for (int file = fuzz::kIndiv; file <= fuzz::kName; ++file) {
        fuzz::WriteDatabaseFiles(good_, db_);
        ASSERT_EQ(chmod((db_ / Name(file)).c_str(), 0), 0);
        const auto seen = hardening::RunUnprivileged([&] {
            Fill();
            return fuzz::TableDifference(Without(file), TAFEL_LAST_SLOT);
        });
        if (!seen) GTEST_SKIP() << "cannot run as an ordinary user here";
        EXPECT_EQ(*seen, "") << Name(file) << " of mode 000";
    }
}

TEST_F(BadFilesTest, AnUnreadableDatabaseDirectoryIsNoDatabase) {
    fuzz::WriteDatabaseFiles(good_, db_);
    ASSERT_EQ(chmod(db_.c_str(), 0), 0);
    const auto seen = hardening::RunUnprivileged([&] {
        if (chdir("/") != 0) return std::string("cannot go to /");  // a working directory without a database
        Fill();
        fuzz::DatabaseInput none = good_;
        none.flags = fuzz::kLeaveOutIndiv | fuzz::kLeaveOutMarr | fuzz::kLeaveOutName;
        return fuzz::TableDifference(none, TAFEL_LAST_SLOT);
    });
    if (!seen) GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(*seen, "");
}

// The damaged databases on the screen and on paper: the chart and the page draw what the table
// holds and give back every object they took.
TEST_F(BadFilesTest, DamagedDatabasesPaintAndPrint) {
    hardening::HeadlessProgram program(800, 600);
    program.session().drawing().defaultPrinterValue = "Printer,fake,LPT1:";
    const hardening::LiveObjects before = hardening::CurrentLiveObjects();
    iGenerations = 6;
    for (int file = fuzz::kIndiv; file <= fuzz::kName; ++file) {
        for (size_t size : {size_t{0}, good_.files[file].size() / 2, good_.files[file].size() - 1}) {
            fuzz::DatabaseInput input = good_;
            input.files[file].resize(size);
            kinlook_test::FillFromInput(input, db_);
            EXPECT_EQ(fuzz::TableDifference(input, TAFEL_LAST_SLOT), "") << Name(file) << " cut to " << size;
            Repaint(program.mainWindow());
            EXPECT_EQ(PrintPedigree(program.mainWindow()), 0) << Name(file) << " cut to " << size;
            EXPECT_EQ(hardening::CurrentLiveObjects(), before) << Name(file) << " cut to " << size;
        }
    }
}

}  // namespace
