// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/full_database.h"

#include "tests/support/temp_dir.h"
#include "tools/fixture/full_pedigree.h"

namespace {

// The constructor writes the generated pedigree into a directory the object owns; a function-local
// static holds it, so the first call pays and later calls reuse the files.
class GeneratedDatabase {
public:
    GeneratedDatabase() { fixture::WriteDatabase(fixture::FullPedigree(65535), dir_.path()); }
    const std::filesystem::path& dir() const { return dir_.path(); }

private:
    TempDir dir_;
};

}  // namespace

const std::filesystem::path& FullDatabaseDir() {
    static const GeneratedDatabase database;
    return database.dir();
}
