/*
 * Makes a uniquely named directory below the system's temporary one, hands out subdirectories of
 * it and deletes the whole tree on destruction. The constructor fixes the canonical root, from
 * which dir() builds its paths and the destructor starts its removal. If the directory cannot be
 * made, the process aborts.
 */
#include "tests/hardening/scratch_tree.h"

#include <stdlib.h>
#include <sys/stat.h>


namespace hardening {

namespace fs = std::filesystem;

ScratchTree::ScratchTree() {
    std::string pattern = (fs::temp_directory_path() / "kinlook-hard-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    // mkdtemp creates the directory with mode 0700, which would keep another user out.
    chmod(pattern.c_str(), 0755);
    root_ = fs::canonical(pattern);
}

ScratchTree::~ScratchTree() {
    std::error_code ignored;
    // The process leaves the tree first, in case a test made it the working directory.
    fs::current_path("/", ignored);
    // Directories first get their permissions back, so that everything in them can go.
    chmod(root_.c_str(), 0700);
    // The iterator enters a directory only at the next increment, so the chmod in the body takes
    // effect before the contents are read.
    for (auto it = fs::recursive_directory_iterator(root_, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) chmod(it->path().c_str(), 0700);
    fs::remove_all(root_, ignored);
}

fs::path ScratchTree::dir(const std::string& relative) const {
    const fs::path path = root_ / relative;
    fs::create_directories(path);
    // create_directories is subject to the umask, so the mode is set explicitly on each level from
    // the new directory up to, but not including, the root.
    for (fs::path p = path; p != root_ && p.has_parent_path(); p = p.parent_path()) chmod(p.c_str(), 0755);
    return path;
}

}  // namespace hardening
