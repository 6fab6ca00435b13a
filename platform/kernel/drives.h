// SPDX-License-Identifier: GPL-3.0-or-later
// The drives of the directory listing and of getdisk/setdisk.
#pragma once

#include <string>

namespace platform {

constexpr int kRootDrive = 0;
constexpr int kHomeDrive = 1;
constexpr int kDriveCount = 2;

// The top directory of a drive: "/" for the root drive, $HOME for the home drive.
std::string DriveRoot(int drive);
// The drive a path lies on: the home drive for paths under $HOME, else the root drive.
int DriveOfPath(const std::string& path);

}  // namespace platform
