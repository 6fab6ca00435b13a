// SPDX-License-Identifier: GPL-3.0-or-later
// Changes the working directory for one scope and goes back at its end.
#pragma once

#include <filesystem>

class WorkingDirectoryScope {
public:
    explicit WorkingDirectoryScope(const std::filesystem::path& path) : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~WorkingDirectoryScope() {
        std::error_code ignored;
        std::filesystem::current_path(saved_, ignored);
    }
    WorkingDirectoryScope(const WorkingDirectoryScope&) = delete;
    WorkingDirectoryScope& operator=(const WorkingDirectoryScope&) = delete;

private:
    std::filesystem::path saved_;
};
