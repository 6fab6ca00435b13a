// SPDX-License-Identifier: GPL-3.0-or-later
// What a tool must never write: a file named as a database file, and the very files of the database
// it is reading (by device and inode, so no other name of them, no link and no race gets through).
#pragma once

#include <sys/stat.h>

#include <string_view>

// INDIV2.DAT, MARR2.DAT or NAME2.DAT in any letter case (a file name, without its folder).
bool IsDatabaseFileName(std::string_view leaf);

// Remembers a file of the database being read; it must stay open while it is read, so that its
// inode is never given to another file meanwhile.
void GuardDatabaseFile(const struct stat& status);

// Whether the file is one of those remembered.
bool IsGuardedDatabaseFile(const struct stat& status);
