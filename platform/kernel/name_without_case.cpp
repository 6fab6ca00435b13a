// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kernel/name_without_case.h"

#include <dirent.h>
#include <strings.h>

#include <cstring>
#include <memory>

namespace platform {

// Reads the whole working directory and keeps the smallest match by strcmp, so "README" wins over
// "Readme" because 'E' sorts before 'e'. A directory that cannot be opened gives nullopt.
std::optional<std::string> FindNameWithoutCase(const char* name) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir("."), closedir);
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = readdir(dir.get())) {
        if (strcasecmp(entry->d_name, name) != 0) continue;
        if (!found || std::strcmp(entry->d_name, found->c_str()) < 0) found = entry->d_name;
    }
    return found;
}

}  // namespace platform
