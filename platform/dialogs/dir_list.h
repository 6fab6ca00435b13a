// SPDX-License-Identifier: GPL-3.0-or-later
// The directory listing of DlgDirList on a system without drive letters: what a listing pattern
// names, which entries a directory yields for a file type, and what a selected entry stands for.
//
// Entries: regular files by name, subdirectories as "[name]", the parent as "[..]" (not at "/"), and
// the two drives as "[-/-]" (the file-system root, drive 0) and "[-~-]" (the home directory, drive 1).
// Names beginning with a dot are hidden. A selected entry becomes a path prefix: "name/", "../", or the
// drive forms "-/-:" and "-~-:", so that appending a file pattern forms a listing pattern again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

namespace platform {

struct ListingSpec {
    int drive = -1;         // the drive to make current first; -1 for none
    std::string directory;  // the directory to change to (after the drive); empty for none
    std::string pattern;    // the file-name part, as given (may be empty)
};

ListingSpec SplitListingSpec(std::string_view pathSpec);

// '*' and '?' wildcards, without regard to ASCII letter case; "*.*" matches every name.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

enum class EntryKind : uint8_t { File, Directory, Other };

// What a directory entry of the given type (a dirent's d_type) lists as. The directory read gives
// most entries' types; only links (which list as what they point to) and entries of file systems
// that give no type are looked at themselves, in the directory open as dirFd. One that cannot be
// looked at (a dangling link, a link loop) is Other, and is not listed.
EntryKind KindOfEntry(int dirFd, const char* name, unsigned char type);

// The entries of `directory` for a DDL_ file type, unsorted; an empty pattern matches every file. Entries that cannot
// be examined (dangling links, link loops) are left out; an unreadable directory yields only the parent and the drives.
// isRoot: the directory is "/", which has no parent entry.
std::vector<std::string> ListDirectoryEntries(const std::string& directory, std::string_view pattern, UINT fileType,
                                              bool isRoot);

struct EntryPrefix {
    std::string text;  // "name/", "../", "-/-:", "-~-:", or a file's plain name
    bool isDirectoryOrDrive = false;
};

// A drive entry wins over a directory that happens to be named like one ("-~-").
EntryPrefix PathPrefixOfEntry(std::string_view entry);

// An entry as screen readers say it: the drives in words ("drive /", "home drive"), the parent as
// "parent directory", any other entry as it is listed.
std::string SpokenEntry(std::string_view entry);

// The full path of the working directory; empty when it cannot be read (e.g. it was removed).
std::string WorkingDirectoryPath();

}  // namespace platform
