#include "bench/full_database.h"

#include <stdlib.h>

#include <string>

#include "tools/fixture/full_pedigree.h"

namespace {

class GeneratedDatabase {
public:
    GeneratedDatabase() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kinlook-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        fixture::WriteDatabase(fixture::FullPedigree(65535), dir_);
    }
    ~GeneratedDatabase() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace

const std::filesystem::path& FullDatabaseDir() {
    static const GeneratedDatabase database;
    return database.dir();
}
