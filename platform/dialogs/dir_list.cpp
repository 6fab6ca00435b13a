// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dir_list.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

#include "platform/dialogs/case_fold.h"
#include "platform/dialogs/directory_read.h"
#include "platform/kernel/drives.h"

namespace platform {
namespace {

// Parses listing patterns, lists a directory as display entries and turns a chosen entry back into
// a path prefix. One constant table of drive forms ties these together: its prefixes are
// recognised when a pattern is split, its entries are added to listings, and a chosen entry is
// looked up in it again for its prefix or spoken words. Splitting a pattern only takes text apart;
// changing drive or directory is left to the caller.
struct DriveForm {
    std::string_view entry;
    std::string_view prefix;
    std::string_view spoken;
};
// The position in this table is the drive number that SplitListingSpec returns, so the order
// matters.
constexpr std::array<DriveForm, kDriveCount> kDriveForms = {
    {{"[-/-]", "-/-:", "drive /"}, {"[-~-]", "-~-:", "home drive"}}};

// The whole name must match. For "abcc" against "a*c", the star first takes nothing, then "b",
// then "bc", until the last "c" ends both strings.
bool Matches(std::string_view name, std::string_view pattern) {
    // Iterative glob: remember the last '*' and retry from one character further on a mismatch.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        // Tested before the literal comparison, so that a '*' in the name cannot use up the
        // pattern's wildcard.
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++n;
            ++p;
        } else if (starP != std::string_view::npos) {
            // The star takes one more character of the name, and the rest of the pattern starts
            // over behind it.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

ListingSpec SplitListingSpec(std::string_view pathSpec) {
    ListingSpec result;
    for (int drive = 0; drive < kDriveCount; ++drive) {
        const std::string_view prefix = kDriveForms[static_cast<size_t>(drive)].prefix;
        // "-~-:/..." would be a directory named "-~-:", not the drive.
        if (pathSpec.substr(0, prefix.size()) == prefix && pathSpec.substr(prefix.size(), 1) != "/") {
            result.drive = drive;
            pathSpec.remove_prefix(prefix.size());
            break;
        }
    }
    const size_t slash = pathSpec.rfind('/');
    if (slash != std::string_view::npos) {
        // A slash at position 0 is kept, since an empty directory means none: "/a*" gives "/" and
        // "a*", while "/usr/a*" gives "/usr" and "a*".
        result.directory.assign(pathSpec.substr(0, slash == 0 ? 1 : slash));
        pathSpec.remove_prefix(slash + 1);
    }
    result.pattern.assign(pathSpec);
    return result;
}

EntryKind KindOfEntry(int dirFd, const char* name, unsigned char type) {
    if (type == DT_DIR) return EntryKind::Directory;
    if (type == DT_REG) return EntryKind::File;
    if (type != DT_LNK && type != DT_UNKNOWN) return EntryKind::Other;
    struct stat info {};
    // With flags 0 the link is followed, so the target's type decides.
    if (fstatat(dirFd, name, &info, 0) != 0) return EntryKind::Other;  // dangling link, link loop
    if (S_ISDIR(info.st_mode)) return EntryKind::Directory;
    if (S_ISREG(info.st_mode)) return EntryKind::File;
    return EntryKind::Other;
}

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
    // Matches alone would demand a dot and miss a name such as "README".
    if (pattern == "*.*") return true;
    return Matches(name, pattern);
}

std::vector<std::string> ListDirectoryEntries(const std::string& directory, std::string_view pattern, UINT fileType,
                                              bool isRoot) {
    std::vector<std::string> entries;
    const bool files = (fileType & DDL_EXCLUSIVE) == 0;
    const bool directories = (fileType & DDL_DIRECTORY) != 0;

    if (files || directories) {
        DirectoryRead read(directory);
        for (size_t i = 0; i < read.size(); ++i) {
            const std::string_view name = read.name(i);
            // The pattern filters files only; subdirectories are listed whatever their names. An
            // empty pattern needs its own test, as Matches would accept only an empty name.
            const bool wantedFile = files && (pattern.empty() || MatchesFilePattern(name, pattern));
            if (!wantedFile && !directories) continue;
            const EntryKind kind = read.kind(i);
            if (kind == EntryKind::Directory) {
                if (directories) entries.push_back("[" + std::string(name) + "]");
            } else if (kind == EntryKind::File) {
                if (wantedFile) entries.emplace_back(name);
            }
        }
        if (directories && !isRoot) entries.emplace_back("[..]");
    }
    if ((fileType & DDL_DRIVES) != 0)
        for (const DriveForm& drive : kDriveForms) entries.emplace_back(drive.entry);
    return entries;
}

EntryPrefix PathPrefixOfEntry(std::string_view entry) {
    for (const DriveForm& drive : kDriveForms)
        if (entry == drive.entry) return {std::string(drive.prefix), true};
    // The length test keeps a lone "[" from counting as both brackets; "[..]" becomes "../".
    if (entry.size() >= 2 && entry.front() == '[' && entry.back() == ']')
        return {std::string(entry.substr(1, entry.size() - 2)) + "/", true};
    return {std::string(entry), false};
}

std::string SpokenEntry(std::string_view entry) {
    for (const DriveForm& drive : kDriveForms)
        if (entry == drive.entry) return std::string(drive.spoken);
    if (entry == "[..]") return "parent directory";
    return std::string(entry);
}

std::string WorkingDirectoryPath() {
    std::string buffer(256, '\0');
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr) {
            buffer.resize(buffer.find('\0'));
            return buffer;
        }
        // Only a buffer that is too small is worth another try, with 512 bytes after 256 and so
        // on.
        if (errno != ERANGE) return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace platform
