// SPDX-License-Identifier: GPL-3.0-or-later
// Two drives on a system without drive letters: the file-system root and the home directory.
// Each drive remembers its own current directory, as the run-time library's drives do.
#include "platform/kernel/drives.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/kernel/kernel.h"

namespace {

std::string gDriveDirectory[platform::kDriveCount];

std::string CurrentWorkingDirectory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

bool IsUnder(const std::string& path, const std::string& root) {
    if (root.empty() || root == "/") return false;
    return path == root ||
           (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/');
}

}  // namespace

namespace platform {

std::string DriveRoot(int drive) {
    if (drive == kHomeDrive) {
        const char* home = std::getenv("HOME");
        if (home != nullptr && home[0] == '/') return home;
    }
    return "/";
}

int DriveOfPath(const std::string& path) { return IsUnder(path, DriveRoot(kHomeDrive)) ? kHomeDrive : kRootDrive; }

}  // namespace platform

int getdisk() { return platform::DriveOfPath(CurrentWorkingDirectory()); }

int setdisk(int drive) {
    if (drive >= 0 && drive < platform::kDriveCount) {
        const std::string here = CurrentWorkingDirectory();
        if (!here.empty()) gDriveDirectory[platform::DriveOfPath(here)] = here;
        const std::string& remembered = gDriveDirectory[drive];
        const bool moved = !remembered.empty() && chdir(remembered.c_str()) == 0;
        // When even the drive's top cannot be entered, the working directory stays where it is.
        if (!moved && chdir(platform::DriveRoot(drive).c_str()) != 0) return platform::kDriveCount;
    }
    return platform::kDriveCount;
}
