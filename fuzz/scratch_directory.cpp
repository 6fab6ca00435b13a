/*
 * The first call makes a uniquely named directory under the system's temporary path, later calls
 * return the same path, and the static object's destructor deletes the tree at normal exit.
 */
#include "fuzz/scratch_directory.h"

#include <stdlib.h>

#include <string>

namespace fuzz {
namespace {

class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kinlook-fuzz-XXXXXX").string();
        // mkdtemp writes the final name into the string's own buffer, so path_ is copied only
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) abort();
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::current_path("/", ignored);  // the passes leave the process in it
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& ScratchDirectory() {
    static const Scratch scratch;
    return scratch.path();
}

}  // namespace fuzz
