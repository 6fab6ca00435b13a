// SPDX-License-Identifier: GPL-3.0-or-later
// Fills the pedigree table the way the viewer does: the database directory as CurrentDirectory,
// the slots of the chosen generations, then UPDATETAFEL for the root.
#pragma once

#include <cstdint>
#include <string>

// Empty on success, else one line saying why (no such directory, a path too long).
std::string FillTableFor(const std::string& directory, uint16_t root, int16_t generations);

// Makes the directory CurrentDirectory, as opening it in the viewer does. Empty on success, else why not.
std::string UseDatabaseDirectory(const std::string& directory);
