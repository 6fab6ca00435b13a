// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the pedigree data against a database directory of their own.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "data/pedigree_table.h"
#include "state/view_state.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture/description_parser.h"

// Gives a test its own database directory and the helpers to build, compare and print dates and
// places. SetUp empties the pedigree table and points CurrentDirectory at the temporary directory;
// the test then writes its files with Describe and starts the fill, which finds its input through
// these globals. TearDown has to leave the directory before dir_ goes with the fixture object.
inline bool operator==(const PAFDATE& a, const PAFDATE& b) {
    return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year && a.Modifier == b.Modifier &&
           a.DualYear == b.DualYear;
}
inline void PrintTo(const PAFDATE& d, std::ostream* os) {
    *os << d.Day << '.' << d.Month << '.' << d.Year << '.' << d.Modifier << " dual " << d.DualYear;
}
inline PAFDATE Date(uint16_t day, uint16_t month, uint16_t year, uint16_t modifier) {
    return {day, month, year, modifier, 0};
}

using PlaceLevels = std::array<std::string, 4>;
// The four levels come as one array, so a single comparison covers them all and PlaceLevels{}
// stands for an empty place.
inline PlaceLevels BirthPlace(const TAFEL_INDIVIDUAL& s) {
    return {s.BirthPlace1, s.BirthPlace2, s.BirthPlace3, s.BirthPlace4};
}
inline PlaceLevels DeathPlace(const TAFEL_INDIVIDUAL& s) {
    return {s.DeathPlace1, s.DeathPlace2, s.DeathPlace3, s.DeathPlace4};
}
inline PlaceLevels MarriagePlace(const TAFEL_INDIVIDUAL& s) {
    return {s.MarriagePlace1, s.MarriagePlace2, s.MarriagePlace3, s.MarriagePlace4};
}

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        // The table is global and outlives each test; a mark left above 0 would make the next fill
        // take old slots for its own.
        iTafelFilledTo = 0;
        iMaxShownTafel = 15;
        UseDirectory(dir_.path());
    }
    void TearDown() override {
        // The pass leaves the process in the database directory, which is about to go.
        if (chdir("/") != 0) ADD_FAILURE() << "cannot leave the test directory";
    }

    void UseDirectory(const std::filesystem::path& directory) {
        // The copy never writes the last byte, which is 0 from the start and ends even the longest
        // path.
        std::strncpy(CurrentDirectory, directory.c_str(), sizeof CurrentDirectory - 1);
    }
    void Describe(std::string_view description, fixture::FileNames names = fixture::FileNames::Upper) {
        fixture::WriteDatabaseFromText(description, dir_.path(), names);
    }
    const std::filesystem::path& Dir() const { return dir_.path(); }

private:
    TempDir dir_;
};
