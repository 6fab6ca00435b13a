// SPDX-License-Identifier: GPL-3.0-or-later
// A small family whose RINs are their slots below RIN 1, written as a database for a test.
#pragma once

#include <filesystem>

namespace kinlook_test {

// Persons 1..11, 16, 17, 20..23, 32, 33; slot n of RIN 1's pedigree holds RIN n where recorded.
// Persons 6 and 7 have no recorded parents, so slots 12 to 15 stay empty. Written in dir; its absolute path.
std::filesystem::path WriteFamilyDatabase(const std::filesystem::path& dir);

// What a successful Open leaves: the database in CurrentDirectory and RIN 1 as the root, read in.
void UseDatabase(const std::filesystem::path& dir);

}  // namespace kinlook_test
