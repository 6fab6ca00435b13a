// SPDX-License-Identifier: GPL-3.0-or-later
// The fullest database there can be: 65,535 persons, every one with both parents recorded.
// Every RIN is a root once; slots that address the last records of every file are read whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>

#include "data/pedigree_table.h"
#include "fuzz/reference_pedigree.h"
#include "state/view_state.h"
#include "tests/fixtures/description_input.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture/full_pedigree.h"

namespace {

// Loads one pedigree of 65,535 persons for the whole suite, then gives the global table one root
// after another and compares it each time with the reference for the same input. The tests share
// the static input and directory, and each sets its own slot limit before its first fill.
class FullDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tree_ = std::make_unique<TempDir>(TempDir::Access::WalkableByAll);
        input_ =
            std::make_unique<fuzz::DatabaseInput>(kinlook_test::InputFromDescription(fixture::FullPedigree(65535)));
        // Written once: every fill below reads the same files.
        kinlook_test::FillFromInput(*input_, tree_->dir("db"), 1);
    }
    static void TearDownTestSuite() {
        // Filling the table moved the process into the database directory, so it steps out before
        // the tree is released.
        if (chdir("/") != 0) ADD_FAILURE() << "cannot leave the database directory";
        input_.reset();
        tree_.reset();
    }
    void SetUp() override { EmptyTafel(); }

    static std::unique_ptr<TempDir> tree_;
    static std::unique_ptr<fuzz::DatabaseInput> input_;
};

std::unique_ptr<TempDir> FullDatabaseTest::tree_;
std::unique_ptr<fuzz::DatabaseInput> FullDatabaseTest::input_;

TEST_F(FullDatabaseTest, EveryRinIsARootWithBothParents) {
    // 65,536 records of 92 bytes are 6,029,312 bytes, one record more than there are persons.
    ASSERT_EQ(input_->files[fuzz::kIndiv].size(), 65536u * 92);
    iMaxShownTafel = 3;
    // The counter is 32 bits wide because a uint16_t would wrap from 65535 to 0 and the loop would
    // never end.
    for (uint32_t root = 1; root <= 65535; ++root) {
        input_->root = static_cast<uint16_t>(root);
        UPDATETAFEL(input_->root);
        ASSERT_EQ(fuzz::TableDifference(*input_, 3), "") << "root " << root;
        ASSERT_NE(TafelIndividual[2].RIN, 0) << "root " << root;
        ASSERT_NE(TafelIndividual[3].RIN, 0) << "root " << root;
        ASSERT_NE(TafelIndividual[1].Surname[0], 0) << "root " << root;
    }
}

TEST_F(FullDatabaseTest, SixGenerationsFromRootsAcrossTheWholeFile) {
    iMaxShownTafel = TAFEL_LAST_SLOT;
    // Steps of 257 lead from 65535 = 255 * 257 down to 257; from there it goes one by one through
    // 256, 255 and so on to 1, which makes 511 roots. After root 1 the value is 0 and the loop
    // ends.
    for (uint32_t root = 65535; root >= 1; root = root > 257 ? root - 257 : root - 1) {
        input_->root = static_cast<uint16_t>(root);
        UPDATETAFEL(input_->root);
        ASSERT_EQ(fuzz::TableDifference(*input_, TAFEL_LAST_SLOT), "") << "root " << root;
        for (int i = 1; i <= TAFEL_LAST_SLOT; ++i) ASSERT_NE(TafelIndividual[i].RIN, 0) << "root " << root;
    }
}

}  // namespace
