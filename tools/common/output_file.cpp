// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/output_file.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;  // as many links as the kernel follows in one path

std::string Quoted(const std::string& name) { return name == "-" ? "standard output" : "\"" + name + "\""; }

constexpr int kChangedMeanwhile = -1;  // not an errno: the output turned into another kind of file

std::string CannotWrite(const OutputFile& output, int error) {
    const char* reason = error == kChangedMeanwhile ? "it was replaced while being opened" : std::strerror(error);
    return "cannot write " + Quoted(output.name) + ": " + reason;
}

std::string WillNotWrite(const OutputFile& output, const char* why) {
    return "will not write " + Quoted(output.name) + ": " + why;
}

bool IsDatabaseFileName(const fs::path& path) {
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"})
        if (strcasecmp(path.filename().c_str(), name) == 0) return true;
    return false;
}

// Where the output's name leads after its symbolic links, and what stands there.
struct Destination {
    fs::path path;
    bool exists = false;
    struct stat status {};
    int error = 0;  // errno of a name that cannot be followed (a loop, too long, a file as a folder)
};

Destination FollowLinks(const std::string& path) {
    Destination d;
    d.path = path;
    for (int hops = 0;; hops++) {
        if (lstat(d.path.c_str(), &d.status) != 0) {
            if (errno != ENOENT) d.error = errno;
            return d;
        }
        if (!S_ISLNK(d.status.st_mode)) {
            d.exists = true;
            return d;
        }
        if (hops == kMostLinks) {
            d.error = ELOOP;
            return d;
        }
        std::vector<char> target(std::max<size_t>(static_cast<size_t>(d.status.st_size), PATH_MAX) + 1);
        const ssize_t n = readlink(d.path.c_str(), target.data(), target.size() - 1);
        if (n < 0) {
            d.error = errno;
            return d;
        }
        const fs::path next(std::string(target.data(), static_cast<size_t>(n)));
        d.path = next.is_absolute() ? next : d.path.parent_path() / next;
    }
}

// 0, or the error that stopped the writing.
int WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// The rights a file created in the ordinary way gets.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// An old file's owner and group where the process may give them (root may; others only their groups).
void KeepOwner(int fd, const struct stat& old) {
    if (fchown(fd, old.st_uid, old.st_gid) == 0) return;
    if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // The new file stays the writer's own, as any file it creates.
    }
}

// Writes into an open descriptor: 0, or the error that stopped it.
using WriteInto = std::function<int(int fd)>;

// A new file beside the destination renamed onto it, so nothing half-written ever stands under its name.
int ReplaceWhole(const Destination& d, const WriteInto& write) {
    const fs::path folder = d.path.parent_path().empty() ? fs::path(".") : d.path.parent_path();
    std::string pattern = (folder / ("." + d.path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return errno;
    if (d.exists) KeepOwner(fd, d.status);
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    const mode_t mode = d.exists ? (d.status.st_mode & 07777) : NewFileMode();
    int error = fchmod(fd, mode) != 0 ? errno : write(fd);
    if (error == 0 && fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(pattern.c_str(), d.path.c_str()) != 0) error = errno;
    if (error != 0) unlink(pattern.c_str());
    return error;
}

// A device or a FIFO, opened for writing as it is; refused if something else took its place meanwhile.
int WriteStraight(const fs::path& path, const WriteInto& write) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat now {};
    int error = fstat(fd, &now) != 0 ? errno : 0;
    if (error == 0 && !S_ISCHR(now.st_mode) && !S_ISFIFO(now.st_mode)) error = kChangedMeanwhile;
    if (error == 0) error = write(fd);
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

int WriteTo(const OutputFile& output, const WriteInto& write) {
    if (output.path == "-") return write(STDOUT_FILENO);
    const Destination d = FollowLinks(output.path);
    const bool straight = d.exists && (S_ISCHR(d.status.st_mode) || S_ISFIFO(d.status.st_mode));
    return straight ? WriteStraight(d.path, write) : ReplaceWhole(d, write);
}

constexpr int kProduceFailed = -2;  // not an errno: the producer gave its own error line

// produce's stream over a copy of fd, flushed and closed: 0, or the error that stopped it.
int StreamInto(int fd, const std::function<std::string(std::FILE*)>& produce, std::string& produceError) {
    const int copy = dup(fd);
    std::FILE* stream = copy < 0 ? nullptr : fdopen(copy, "w");
    if (stream == nullptr) {
        const int error = errno;
        if (copy >= 0) close(copy);
        return error;
    }
    produceError = produce(stream);
    errno = 0;
    int error = std::fflush(stream) != 0 || std::ferror(stream) ? (errno != 0 ? errno : EIO) : 0;
    if (std::fclose(stream) != 0 && error == 0) error = errno;
    return produceError.empty() ? error : kProduceFailed;
}

}  // namespace

OutputFile StandardOutput() { return {"-", "-"}; }

OutputFile NameOutputFile(const std::string& given, std::string& error) {
    if (given == "-") return StandardOutput();
    std::error_code failure;
    const fs::path absolute = fs::absolute(given, failure);
    if (failure) {
        error = "cannot write \"" + given + "\": " + failure.message();
        return {};
    }
    return {given, absolute.string()};
}

std::string RefuseOutputFile(const OutputFile& output) {
    if (output.path == "-") return {};
    const Destination d = FollowLinks(output.path);
    if (IsDatabaseFileName(output.path) || IsDatabaseFileName(d.path))
        return WillNotWrite(output, "that is the name of a database file");
    if (d.error != 0) return CannotWrite(output, d.error);
    if (!d.exists) return {};
    const mode_t type = d.status.st_mode & S_IFMT;
    if (type == S_IFDIR) return CannotWrite(output, EISDIR);
    if (type == S_IFSOCK) return WillNotWrite(output, "it is a socket");
    if (type == S_IFBLK) return WillNotWrite(output, "it is a block device");
    return {};
}

std::string WriteOutputFile(const OutputFile& output, std::span<const uint8_t> bytes) {
    if (std::string refused = RefuseOutputFile(output); !refused.empty()) return refused;
    const int error = WriteTo(output, [&](int fd) { return WriteAll(fd, bytes); });
    return error == 0 ? std::string() : CannotWrite(output, error);
}

std::string StreamOutputFile(const OutputFile& output, const std::function<std::string(std::FILE*)>& produce) {
    if (std::string refused = RefuseOutputFile(output); !refused.empty()) return refused;
    std::string produceError;
    const int error = WriteTo(output, [&](int fd) { return StreamInto(fd, produce, produceError); });
    if (error == kProduceFailed) return produceError;
    return error == 0 ? std::string() : CannotWrite(output, error);
}

std::string WriteOutputFile(const OutputFile& output, const std::function<std::string(std::FILE*)>& produce) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    if (stream == nullptr) return CannotWrite(output, errno);
    std::string error = produce(stream);
    if (std::fclose(stream) != 0 && error.empty()) error = CannotWrite(output, errno);
    if (error.empty()) error = WriteOutputFile(output, {reinterpret_cast<const uint8_t*>(buffer), size});
    std::free(buffer);
    return error;
}
