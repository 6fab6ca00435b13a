// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh directory under the system's temporary folder, removed with everything in it at the end,
// whatever permissions a test took away; and reading and writing whole files of bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class TempDir {
public:
    enum class Access {
        OwnerOnly,      // as mkdtemp makes it (0700)
        WalkableByAll,  // 0755, its directories too: an unprivileged child process may walk it
    };

    explicit TempDir(Access access = Access::OwnerOnly);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The physical path, as getcwd reports it.
    const std::filesystem::path& path() const { return path_; }
    // A name in the directory; nothing is made.
    std::filesystem::path pathOf(const std::string& relative) const { return path_ / relative; }
    // Makes the directory (and its parents) in the directory; its path.
    std::filesystem::path dir(const std::string& relative) const;
    // Writes the file (making its parents); its path.
    std::filesystem::path file(const std::string& relative, const std::string& content = "") const;
    void link(const std::string& relative, const std::string& target) const;
    // The names directly in the directory, hidden ones included, sorted.
    std::vector<std::string> entries() const;

private:
    Access access_;
    std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);
