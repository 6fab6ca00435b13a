// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_dir.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Makes a uniquely named directory, lets tests fill it through dir, file and link, and removes the
// whole tree in the destructor. The path is made canonical once, at construction, and the other
// methods build on it.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, so /tmp/ab is not within /tmp/a; a folder counts as within
    // itself.
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

}  // namespace

TempDir::TempDir(Access access) : access_(access) {
    // mkdtemp writes the chosen name over the X characters, so the string must be writable.
    std::string pattern = (fs::temp_directory_path() / "kinlook-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    if (access_ == Access::WalkableByAll) chmod(pattern.c_str(), 0755);
    // Symbolic links in the temporary path are resolved here, so that the destructor can compare
    // it with the current directory.
    path_ = fs::canonical(pattern);
}

TempDir::~TempDir() {
    // The destructor uses the overloads that report through an error code, so that a failed
    // clean-up does not throw.
    std::error_code ignored;
    // A process still working in the tree leaves it, so that nothing it does later lands in a removed folder.
    const fs::path current = fs::current_path(ignored);
    if (!ignored && IsWithin(current, path_)) fs::current_path("/", ignored);
    // Directories first get their permissions back, so that everything in them can go.
    chmod(path_.c_str(), 0700);
    // The iterator enters a directory only on the increment, after the body has restored its
    // permissions. Links are left out because chmod would follow them to their target.
    for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) chmod(it->path().c_str(), 0700);
    fs::remove_all(path_, ignored);
}

fs::path TempDir::dir(const std::string& relative) const {
    const fs::path path = path_ / relative;
    fs::create_directories(path);
    // New directories are subject to the umask, so each is set explicitly, from the deepest up:
    // for "a/b" first a/b, then a.
    if (access_ == Access::WalkableByAll)
        for (fs::path p = path; p != path_ && p.has_parent_path(); p = p.parent_path()) chmod(p.c_str(), 0755);
    return path;
}

fs::path TempDir::file(const std::string& relative, const std::string& content) const {
    const fs::path path = path_ / relative;
    // For "a/b.txt" this passes "a"; for "b.txt" it passes ".", the directory itself.
    dir(path.parent_path().lexically_relative(path_).string());
    std::ofstream(path) << content;
    return path;
}

void TempDir::link(const std::string& relative, const std::string& target) const {
    // The target is stored as given: it need not exist, and a relative one is resolved from the
    // link's own folder.
    fs::create_symlink(target, path_ / relative);
}

std::vector<std::string> TempDir::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators skip no white space; a file that cannot be opened gives an empty
    // vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
