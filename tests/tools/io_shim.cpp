// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into kinlook-export by tests, to make a failure or a pause that a real disk gives only
// rarely. Everything is off unless its variable is set:
//   KINLOOK_SHIM_FAIL_READ=NAME:ERRNO   reads of a file named NAME fail with ERRNO
//   KINLOOK_SHIM_WRITE_MATCH=TEXT       writes to a file whose path holds TEXT ...
//   KINLOOK_SHIM_WRITE_ERRNO=ERRNO      ... fail with ERRNO, or
//   KINLOOK_SHIM_STOP=PATH              ... first write "s" to the FIFO PATH.stopped, then wait for
//                                       a byte from the FIFO PATH.go (or for the end, by a signal)
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string PathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const long n = syscall(SYS_readlink, link, path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

bool ReadFails(int fd, int& error) {
    const char* setting = std::getenv("KINLOOK_SHIM_FAIL_READ");
    if (setting == nullptr) return false;
    const char* colon = std::strchr(setting, ':');
    if (colon == nullptr) return false;
    const std::string name(setting, static_cast<size_t>(colon - setting));
    const std::string path = PathOf(fd);
    if (path.size() < name.size() + 1 ||
        path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) != 0)
        return false;
    error = std::atoi(colon + 1);
    return true;
}

bool gStopped = false;

void Stop(const char* at) {
    gStopped = true;
    const std::string stopped = std::string(at) + ".stopped";
    const std::string go = std::string(at) + ".go";
    const int out = static_cast<int>(syscall(SYS_openat, AT_FDCWD, stopped.c_str(), O_WRONLY | O_CLOEXEC));
    if (out >= 0) {
        syscall(SYS_write, out, "s", 1);
        syscall(SYS_close, out);
    }
    const int in = static_cast<int>(syscall(SYS_openat, AT_FDCWD, go.c_str(), O_RDONLY | O_CLOEXEC));
    if (in >= 0) {
        char byte;
        syscall(SYS_read, in, &byte, 1);
        syscall(SYS_close, in);
    }
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
    const char* match = std::getenv("KINLOOK_SHIM_WRITE_MATCH");
    if (match != nullptr && PathOf(fd).find(match) != std::string::npos) {
        if (const char* error = std::getenv("KINLOOK_SHIM_WRITE_ERRNO")) {
            errno = std::atoi(error);
            return -1;
        }
        if (const char* at = std::getenv("KINLOOK_SHIM_STOP"); at != nullptr && !gStopped) Stop(at);
    }
    return syscall(SYS_write, fd, bytes, size);
}

extern "C" ssize_t pread(int fd, void* bytes, size_t size, off_t position) {
    int error = 0;
    if (ReadFails(fd, error)) {
        errno = error;
        return -1;
    }
    return syscall(SYS_pread64, fd, bytes, size, position);
}

extern "C" ssize_t pread64(int fd, void* bytes, size_t size, off_t position) {
    return pread(fd, bytes, size, position);
}
