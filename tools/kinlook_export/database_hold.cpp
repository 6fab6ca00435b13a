// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/database_hold.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "data/record_stream.h"
#include "dialogs/dialog_procs.h"
#include "platform/kernel/name_without_case.h"
#include "shell/command_line.h"
#include "state/view_state.h"
#include "tools/common/database_guard.h"

namespace {

struct HeldFile {
    std::string name;  // as the directory has it
    struct stat status;
};

// Each held file's descriptor stays open to the end of the run.
std::vector<HeldFile>& Held() {
    static std::vector<HeldFile> files;
    return files;
}

std::string gDirectory;  // as given, for messages

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The entry a pass opens for the name: the exact name, else the first in byte order of those equal
// to it without regard to case.
std::optional<std::string> EntryFor(const char* name) {
    struct stat status {};
    if (lstat(name, &status) == 0) return std::string(name);
    return platform::FindNameWithoutCase(name);
}

std::string CannotRead(const std::string& file, const char* why) {
    return "cannot read " + Quoted(gDirectory + "/" + file) + ": " + why;
}

// Opens and keeps one database file; empty, or why it cannot be read.
std::string HoldFile(const std::string& name) {
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return CannotRead(name, std::strerror(errno));
    struct stat status {};
    if (fstat(fd, &status) != 0) return CannotRead(name, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) return CannotRead(name, std::strerror(EISDIR));
    if (!S_ISREG(status.st_mode)) return CannotRead(name, "it is not a regular file");
    GuardDatabaseFile(status);
    Held().push_back({name, status});
    return {};
}

// The three files, each opened as a pass opens it, from within the database's directory.
std::string HoldFiles() {
    const char* names[] = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"};
    std::optional<std::string> entries[3];
    for (int k = 0; k < 3; k++) entries[k] = EntryFor(names[k]);
    for (const auto& entry : entries)
        if (!entry) return "no database in " + Quoted(gDirectory) + ": it needs INDIV2.DAT, MARR2.DAT and NAME2.DAT";
    for (const auto& entry : entries)
        if (std::string failure = HoldFile(*entry); !failure.empty()) return failure;
    if (!DirectoryHoldsDatabase("."))
        return "no database in " + Quoted(gDirectory) + ": it needs INDIV2.DAT, MARR2.DAT and NAME2.DAT";
    return {};
}

}  // namespace

std::string HoldDatabase(const std::string& given) {
    gDirectory = DirectoryOfArgument(given.c_str());
    const int fd = open(gDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return "no such directory: " + Quoted(gDirectory);
    if (fd < 0) return "cannot read the directory " + Quoted(gDirectory) + ": " + std::strerror(errno);
    // Looked into from within; the working directory is given back at the end, except for a
    // directory deeper than a path may name, which passes find only as the working directory.
    const int before = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int changed = fchdir(fd);
    const int error = errno;
    close(fd);
    if (changed != 0) {
        if (before >= 0) close(before);
        return "cannot search the directory " + Quoted(gDirectory) + ": " + std::strerror(error);
    }
    std::string failure = HoldFiles();
    char path[sizeof CurrentDirectory];
    if (getcwd(path, sizeof path) != nullptr) {
        std::memcpy(CurrentDirectory, path, std::strlen(path) + 1);
        if (before >= 0 && fchdir(before) != 0 && failure.empty())
            failure = "cannot go back to the working directory: " + std::string(std::strerror(errno));
    } else {
        std::strcpy(CurrentDirectory, ".");
    }
    if (before >= 0) close(before);
    return failure;
}

std::string DatabaseReadError() {
    const RECORD_READ_ERROR failure = FirstRecordReadError();
    if (failure.iErrno == 0) return {};
    for (const HeldFile& file : Held())
        if (file.status.st_dev == failure.dwDevice && file.status.st_ino == failure.dwInode)
            return CannotRead(file.name, std::strerror(failure.iErrno));
    return "cannot read the database in " + Quoted(gDirectory) + ": " + std::strerror(failure.iErrno);
}
