// SPDX-License-Identifier: GPL-3.0-or-later
// What the files of a pass are: which file (device and inode), how long and when last changed.
// Whatever is read from a database whole is kept until its files' stamp changes.
#pragma once

#include <cstdint>

struct FILE_STAMP {
    bool Present;
    uint64_t Device;
    uint64_t Inode;
    int64_t Size;
    int64_t ChangedSeconds;
    int64_t ChangedNanoseconds;
};

struct DATABASE_STAMP {
    FILE_STAMP Indiv;
    FILE_STAMP Marr;
    FILE_STAMP Name;
};

// The stamp of the three files of the open pass (OpenDatabasePass); a file not open is not Present.
DATABASE_STAMP PassStamp();

bool SameFile(const FILE_STAMP& a, const FILE_STAMP& b);
