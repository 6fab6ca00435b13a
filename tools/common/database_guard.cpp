// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/database_guard.h"

#include <strings.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps the device and inode of each remembered file in one list for the whole process, made at
// the first call. GuardDatabaseFile appends to it without looking for duplicates, and
// IsGuardedDatabaseFile searches it; nothing takes an entry out.
std::vector<std::pair<dev_t, ino_t>>& Guarded() {
    static std::vector<std::pair<dev_t, ino_t>> files;
    return files;
}

}  // namespace

bool IsDatabaseFileName(std::string_view leaf) {
    // strcasecmp needs a terminated string, which a string_view need not be.
    const std::string name(leaf);
    for (const char* database : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"})
        if (strcasecmp(name.c_str(), database) == 0) return true;
    return false;
}

void GuardDatabaseFile(const struct stat& status) { Guarded().emplace_back(status.st_dev, status.st_ino); }

bool IsGuardedDatabaseFile(const struct stat& status) {
    for (const auto& [device, inode] : Guarded())
        if (status.st_dev == device && status.st_ino == inode) return true;
    return false;
}
