// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/database_stamp.h"

#include <sys/stat.h>

#include "data/database_pass.h"

// Takes the stamps from the open handles and not from the file names, so they describe the very
// files the pass reads. A negative handle or a failed fstat leaves the stamp all zero.
static FILE_STAMP StampOf(int16_t handle) {
    FILE_STAMP s{};
    struct stat info;
    if (handle < 0 || fstat(handle, &info) != 0) return s;
    s.Present = true;
    s.Device = info.st_dev;
    s.Inode = info.st_ino;
    s.Size = info.st_size;
    s.ChangedSeconds = info.st_mtim.tv_sec;
    s.ChangedNanoseconds = info.st_mtim.tv_nsec;
    return s;
}

DATABASE_STAMP PassStamp() { return {StampOf(hINDIV2), StampOf(hMARR2), StampOf(hNAME2)}; }

// Two absent files compare equal, so a file that stays missing does not count as a change.
bool SameFile(const FILE_STAMP& a, const FILE_STAMP& b) {
    return a.Present == b.Present && a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size &&
           a.ChangedSeconds == b.ChangedSeconds && a.ChangedNanoseconds == b.ChangedNanoseconds;
}
