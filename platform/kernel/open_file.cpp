// SPDX-License-Identifier: GPL-3.0-or-later
// OpenFile and _lclose: read-only opens of bare names in the working directory.
// Only handles that OpenFile returned are ever closed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "platform/kernel/kernel.h"
#include "platform/kernel/name_without_case.h"

namespace {

// Opens regular files by bare name and keeps track of the descriptors handed out. OpenFile tries
// the exact name, then the spelling FindNameWithoutCase offers, and reports the outcome through
// FillRecord. Each success enters the set in OpenHandles, which _lclose consults before it closes
// anything.
constexpr HFILE kNoFile = -1;
constexpr WORD kErrorFileNotFound = 2;  // the classic DOS error numbers
constexpr WORD kErrorAccessDenied = 5;
constexpr WORD kErrorInvalidFunction = 1;

std::set<int>& OpenHandles() {
    static std::set<int> handles;
    return handles;
}

bool IsBareName(const char* name) { return name[0] != '\0' && std::strchr(name, '/') == nullptr; }

// O_NONBLOCK keeps a FIFO of that name from blocking the open; only regular files are accepted.
int OpenRegularFile(const char* name, WORD& error) {
    const int fd = open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        // Every failure other than EACCES counts as not found, which lets OpenFile go on to the
        // search without case.
        error = errno == EACCES ? kErrorAccessDenied : kErrorFileNotFound;
        return -1;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || fd > INT16_MAX) {
        close(fd);
        error = kErrorAccessDenied;
        return -1;
    }
    // The flag was needed only for the open itself; the caller gets an ordinary blocking
    // descriptor.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void FillRecord(OFSTRUCT* record, const char* openedName, WORD error) {
    if (record == nullptr) return;
    *record = OFSTRUCT{};
    record->cBytes = static_cast<BYTE>(sizeof(OFSTRUCT));
    record->fFixedDisk = 1;
    record->nErrCode = error;
    char cwd[PATH_MAX];
    const std::string path = std::string(getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + openedName;
    // Cut to the field, always terminated.
    const size_t length = std::min(path.size(), sizeof record->szPathName - 1);
    std::memcpy(record->szPathName, path.data(), length);
    record->szPathName[length] = '\0';
}

}  // namespace

HFILE OpenFile(const char* fileName, OFSTRUCT* record, UINT mode) {
    if (fileName == nullptr || mode != OF_READ || !IsBareName(fileName)) {
        FillRecord(record, fileName ? fileName : "", kErrorInvalidFunction);
        return kNoFile;
    }
    WORD error = 0;
    std::string opened = fileName;
    int fd = OpenRegularFile(fileName, error);
    // Only "not found" leads to the search: a directory with the exact name gives access denied
    // and ends here.
    if (fd < 0 && error == kErrorFileNotFound) {
        if (auto other = platform::FindNameWithoutCase(fileName)) {
            opened = *other;
            fd = OpenRegularFile(opened.c_str(), error);
        }
    }
    // After a successful second try, error still holds 2 from the first, so fd decides what is
    // recorded.
    FillRecord(record, opened.c_str(), fd < 0 ? error : 0);
    if (fd < 0) return kNoFile;
    OpenHandles().insert(fd);
    return static_cast<HFILE>(fd);
}

HFILE _lclose(HFILE file) {
    // Erased before the close, since the system may reuse the number; closing the same handle
    // twice gives -1.
    if (OpenHandles().erase(file) == 0) return kNoFile;
    return close(file) == 0 ? 0 : kNoFile;
}
