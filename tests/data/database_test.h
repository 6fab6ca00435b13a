// Tests of the pedigree data against a database directory of their own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

#include "data/pedigree_table.h"
#include "shell/view_state.h"
#include "tests/data/temp_dir.h"
#include "tools/fixture/description_parser.h"

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        iTafelFilledTo = 0;
        iMaxShownTafel = 15;
        UseDirectory(dir_.path());
    }
    void TearDown() override {
        // The pass leaves the process in the database directory, which is about to go.
        if (chdir("/") != 0) ADD_FAILURE() << "cannot leave the test directory";
    }

    void UseDirectory(const std::filesystem::path& directory) {
        std::strncpy(CurrentDirectory, directory.c_str(), sizeof CurrentDirectory - 1);
    }
    void Describe(std::string_view description, fixture::FileNames names = fixture::FileNames::Upper) {
        fixture::WriteDatabaseFromText(description, dir_.path(), names);
    }
    const std::filesystem::path& Dir() const { return dir_.path(); }

private:
    TempDir dir_;
};
