// A temporary directory tree that an unprivileged child process may also walk (0755), removed
// with everything in it at the end, whatever permissions a test took away.
#pragma once

#include <filesystem>
#include <string>

namespace hardening {

class ScratchTree {
public:
    ScratchTree();
    ~ScratchTree();
    ScratchTree(const ScratchTree&) = delete;
    ScratchTree& operator=(const ScratchTree&) = delete;

    // The physical path, as getcwd reports it.
    const std::filesystem::path& root() const { return root_; }
    // Creates the directory (and its parents) under the root; its path.
    std::filesystem::path dir(const std::string& relative) const;

private:
    std::filesystem::path root_;
};

}  // namespace hardening
