// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/database_fixture.h"

#include <cstdio>
#include <cstring>

#include "data/pedigree_table.h"
#include "state/view_state.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture/description_parser.h"

namespace hardening {

// Turns a fixture description into database bytes by writing it to a scratch directory and reading
// the files back, and loads such bytes into the global table. The text overload parses first and
// then takes the same path.
fuzz::DatabaseInput InputFromDescription(const fixture::Description& description, uint16_t root) {
    const TempDir scratch(TempDir::Access::WalkableByAll);
    fixture::WriteDatabase(description, scratch.path());
    fuzz::DatabaseInput input;
    input.root = root;
    fuzz::ReadDatabaseFiles(scratch.path(), input);
    return input;
}

fuzz::DatabaseInput InputFromDescription(std::string_view description, uint16_t root) {
    return InputFromDescription(fixture::ParseDescription(description), root);
}

void FillFromInput(const fuzz::DatabaseInput& input, const std::filesystem::path& dir, int16_t lastSlot) {
    fuzz::WriteDatabaseFiles(input, dir);
    std::snprintf(CurrentDirectory, sizeof CurrentDirectory, "%s", dir.c_str());
    std::memset(TafelIndividual, 0, sizeof TafelIndividual);
    EmptyTafel();
    // The slot limit is a global because UPDATETAFEL is passed only the root, so it has to be set
    // before the call.
    iMaxShownTafel = lastSlot;
    UPDATETAFEL(input.root);
}

}  // namespace hardening
