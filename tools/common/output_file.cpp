// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/output_file.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/kernel/standard_descriptors.h"
#include "tools/common/database_guard.h"
#include "tools/common/removal_on_signal.h"

namespace {

constexpr int kMostLinks = 40;         // as many links as the kernel follows in one path
constexpr int kChangedMeanwhile = -1;  // not an errno: the output turned into another file meanwhile
constexpr int kProduceFailed = -2;     // not an errno: the producer gave its own error line

std::string Quoted(const std::string& name) { return name == "-" ? "standard output" : "\"" + name + "\""; }

std::string CannotWrite(const std::string& name, int error) {
    const char* reason = error == kChangedMeanwhile ? "it was replaced while being opened" : std::strerror(error);
    return "cannot write " + Quoted(name) + ": " + reason;
}

std::string WillNotWrite(const std::string& name, const char* why) {
    return "will not write " + Quoted(name) + ": " + why;
}

constexpr const char* kDatabaseName = "that is the name of a database file";
constexpr const char* kDatabaseFile = "it is a file of the database being read";

bool Same(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A path's folder part ("." when it has none) and its last name.
void Split(const std::string& path, std::string& folder, std::string& leaf) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        folder = ".";
        leaf = path;
        return;
    }
    folder = slash == 0 ? "/" : path.substr(0, slash);
    leaf = path.substr(slash + 1);
}

// A link's text; empty on failure, with errno set.
std::string ReadLink(int at, const char* path, size_t sizeHint) {
    std::vector<char> text(std::max<size_t>(sizeHint, PATH_MAX) + 1);
    const ssize_t n = readlinkat(at, path, text.data(), text.size());
    if (n <= 0 || static_cast<size_t>(n) >= text.size()) {
        if (n >= 0) errno = ENAMETOOLONG;
        return {};
    }
    return std::string(text.data(), static_cast<size_t>(n));
}

// Whether a link on the way from the name to what it leads to is named as a database file. Only
// names are looked at here; what is written is found by the kernel's own resolution.
bool ChainNamesDatabaseFile(int at, std::string path) {
    for (int hops = 0; hops <= kMostLinks; hops++) {
        std::string folder, leaf;
        Split(path, folder, leaf);
        if (IsDatabaseFileName(leaf)) return true;
        struct stat status {};
        if (fstatat(at, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(status.st_mode)) return false;
        const std::string target = ReadLink(at, path.c_str(), static_cast<size_t>(status.st_size));
        if (target.empty()) return false;
        path = target.front() == '/' ? target : folder + "/" + target;
    }
    return false;
}

// The kernel's rule for links in sticky world-writable folders (fs.protected_symlinks), for the one
// link this code steps over itself: a link to a file not made yet. Kept even where the system has
// the rule off: such a link is another user's trap.
bool MayFollowLink(int folder, const struct stat& link) {
    struct stat directory {};
    if (link.st_uid == geteuid()) return true;
    if (fstat(folder, &directory) != 0) return false;
    if ((directory.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
    return directory.st_uid == link.st_uid;
}

// A folder by a path without links (the kernel's own name of a folder it reached), held.
int OpenFolderWithoutLinks(const std::string& path) {
    open_how how{};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long fd = syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
    if (fd >= 0 || errno != ENOSYS) return static_cast<int>(fd);
    return open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

struct Resolution {
    int error = 0;
    bool databaseName = false;
    std::shared_ptr<HeldDescriptor> folder;
    std::string leaf;
};

// The folder and name of the file the kernel reached (held as `target`) from `path`; checked to be
// that very file, so a name changed meanwhile is never taken for it.
int Locate(int at, const std::string& path, int target, const struct stat& reached, Resolution& r) {
    std::string folderPath, leaf;
    Split(path, folderPath, leaf);
    const int fd = openat(at, folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    auto folder = std::make_shared<HeldDescriptor>(fd);
    struct stat here {};
    if (fstatat(fd, leaf.c_str(), &here, AT_SYMLINK_NOFOLLOW) != 0) return kChangedMeanwhile;
    if (!S_ISLNK(here.st_mode)) {
        if (!Same(here, reached)) return kChangedMeanwhile;
        r.folder = folder;
        r.leaf = leaf;
        return 0;
    }
    // The name is a link: the kernel's own name of what it reached.
    const std::string self = "/proc/self/fd/" + std::to_string(target);
    const std::string where = ReadLink(AT_FDCWD, self.c_str(), PATH_MAX);
    if (where.empty() || where.front() != '/') return where.empty() ? errno : kChangedMeanwhile;
    Split(where, folderPath, leaf);
    const int reachedFolder = OpenFolderWithoutLinks(folderPath);
    if (reachedFolder < 0) return errno == ELOOP ? kChangedMeanwhile : errno;
    folder = std::make_shared<HeldDescriptor>(reachedFolder);
    if (fstatat(reachedFolder, leaf.c_str(), &here, AT_SYMLINK_NOFOLLOW) != 0 || !Same(here, reached))
        return kChangedMeanwhile;
    r.folder = folder;
    r.leaf = leaf;
    return 0;
}

// Resolves the path once: the kernel follows its links; only a last link to a file not made yet is
// stepped over here, under the kernel's rule, and the rest of its way is the kernel's again.
Resolution Resolve(int at, std::string path) {
    Resolution r;
    std::shared_ptr<HeldDescriptor> linkFolder;  // holds `at` once a link moved it
    for (int hops = 0;; hops++) {
        if (hops > kMostLinks) {
            r.error = ELOOP;
            return r;
        }
        if (path.empty()) {
            r.error = ENOENT;
            return r;
        }
        if (ChainNamesDatabaseFile(at, path)) {
            r.databaseName = true;
            return r;
        }
        const int fd = openat(at, path.c_str(), O_PATH | O_CLOEXEC);
        if (fd >= 0) {
            const HeldDescriptor target(fd);
            struct stat reached {};
            if (fstat(fd, &reached) != 0) r.error = errno;
            else if (S_ISDIR(reached.st_mode)) r.error = EISDIR;
            else r.error = Locate(at, path, fd, reached, r);
            if (r.error == 0 && IsDatabaseFileName(r.leaf)) r.databaseName = true;
            return r;
        }
        if (errno != ENOENT) {
            r.error = errno;
            return r;
        }
        std::string folderPath, leaf;
        Split(path, folderPath, leaf);
        if (leaf.empty() || leaf == "." || leaf == "..") {
            r.error = EISDIR;
            return r;
        }
        const int folderFd = openat(at, folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folderFd < 0) {
            r.error = errno;
            return r;
        }
        auto folder = std::make_shared<HeldDescriptor>(folderFd);
        struct stat status {};
        if (fstatat(folderFd, leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                r.error = errno;
                return r;
            }
            r.folder = folder;  // a new file
            r.leaf = leaf;
            return r;
        }
        if (!S_ISLNK(status.st_mode)) continue;  // made meanwhile: resolved again
        if (!MayFollowLink(folderFd, status)) {
            r.error = EACCES;
            return r;
        }
        const std::string target = ReadLink(folderFd, leaf.c_str(), static_cast<size_t>(status.st_size));
        if (target.empty()) {
            r.error = errno;
            return r;
        }
        linkFolder = folder;
        at = folderFd;
        path = target;
    }
}

OutputFile Named(const std::string& name, const Resolution& r, std::string& error) {
    if (r.databaseName) error = WillNotWrite(name, kDatabaseName);
    else if (r.error != 0) error = CannotWrite(name, r.error);
    if (!error.empty()) return {};
    return {name, r.folder, r.leaf};
}

// What stands under the output's name now, in its held folder.
struct Standing {
    bool exists = false;
    struct stat status {};
    int error = 0;
};

Standing Look(const OutputFile& output) {
    Standing s;
    if (fstatat(output.folder->fd(), output.leaf.c_str(), &s.status, AT_SYMLINK_NOFOLLOW) == 0) s.exists = true;
    else if (errno != ENOENT) s.error = errno;
    return s;
}

std::string RefuseStanding(const OutputFile& output, const Standing& s) {
    if (s.error != 0) return CannotWrite(output.name, s.error);
    if (!s.exists) return {};
    switch (s.status.st_mode & S_IFMT) {
    case S_IFLNK:
        return CannotWrite(output.name, kChangedMeanwhile);
    case S_IFDIR:
        return CannotWrite(output.name, EISDIR);
    case S_IFSOCK:
        return WillNotWrite(output.name, "it is a socket");
    case S_IFBLK:
        return WillNotWrite(output.name, "it is a block device");
    default:
        break;
    }
    if (IsGuardedDatabaseFile(s.status)) return WillNotWrite(output.name, kDatabaseFile);
    // Refused as the shell's ">" refuses it: by the file's own rights for this process.
    if (faccessat(output.folder->fd(), output.leaf.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return CannotWrite(output.name, errno);
    return {};
}

std::string RefuseStandardOutput() {
    if (platform::StandardDescriptorWasMissing(STDOUT_FILENO)) return CannotWrite("-", EBADF);
    struct stat status {};
    if (fstat(STDOUT_FILENO, &status) != 0) return CannotWrite("-", errno);
    if (IsGuardedDatabaseFile(status)) return WillNotWrite("-", kDatabaseFile);
    if (S_ISREG(status.st_mode)) {
        std::string where = ReadLink(AT_FDCWD, "/proc/self/fd/1", PATH_MAX);
        if (IsDatabaseFileName(where.substr(where.find_last_of('/') + 1))) return WillNotWrite("-", kDatabaseName);
    }
    return {};
}

// 0, or the error that stopped the writing.
int WriteAll(int fd, const uint8_t* bytes, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, bytes + done, size - done);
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

// A hidden name beside the output's that fits NAME_MAX however long the output's name is.
std::string TemporaryName(const std::string& leaf) {
    constexpr size_t kSuffix = 7;  // ".XXXXXX"
    size_t keep = std::min(leaf.size(), static_cast<size_t>(NAME_MAX) - 1 - kSuffix);
    while (keep > 0 && keep < leaf.size() && (static_cast<unsigned char>(leaf[keep]) & 0xC0) == 0x80) keep--;
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[kSuffix - 1] = {};
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        const auto seed = static_cast<unsigned>(getpid()) ^ static_cast<unsigned>(reinterpret_cast<uintptr_t>(&keep));
        for (size_t k = 0; k < sizeof random; k++) random[k] = static_cast<unsigned char>(seed >> (k * 5));
    }
    std::string name = "." + leaf.substr(0, keep) + ".";
    for (const unsigned char c : random) name += kLetters[c % (sizeof kLetters - 1)];
    return name;
}

// Writes into an open descriptor: 0, or the error that stopped it.
using WriteInto = std::function<int(int fd)>;

// A new file beside the output renamed onto its name, so nothing half-written ever stands there.
int ReplaceWhole(const OutputFile& output, const Standing& old, const WriteInto& write) {
    const int folder = output.folder->fd();
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; attempt++) {
        temporary = TemporaryName(output.leaf);
        fd = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;
    const RemovedOnSignal removal(folder, temporary, false);
    if (old.exists) KeepOwner(fd, old.status);
    // After the owner, which clears them anyway: no writer keeps set-user-ID or set-group-ID bits.
    const mode_t mode = old.exists ? (old.status.st_mode & 01777) : NewFileMode();
    int error = fchmod(fd, mode) != 0 ? errno : write(fd);
    if (error == 0 && fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0) {
        // Whatever took the name meanwhile, the rename replaces only the name; never a database file's.
        const Standing now = Look(output);
        if (now.exists && (IsGuardedDatabaseFile(now.status) || S_ISDIR(now.status.st_mode))) error = kChangedMeanwhile;
    }
    if (error == 0 && renameat(folder, temporary.c_str(), folder, output.leaf.c_str()) != 0) error = errno;
    if (error != 0) unlinkat(folder, temporary.c_str(), 0);
    return error;
}

// A device or a FIFO, opened for writing as it is; refused if something else took its place meanwhile.
int WriteStraight(const OutputFile& output, const struct stat& seen, const WriteInto& write) {
    const int fd = openat(output.folder->fd(), output.leaf.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ELOOP ? kChangedMeanwhile : errno;
    struct stat now {};
    int error = fstat(fd, &now) != 0 ? errno : 0;
    if (error == 0 && (!Same(now, seen) || (!S_ISCHR(now.st_mode) && !S_ISFIFO(now.st_mode))))
        error = kChangedMeanwhile;
    if (error == 0) error = write(fd);
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

int WriteTo(const OutputFile& output, const WriteInto& write) {
    if (output.name == "-") return write(STDOUT_FILENO);
    const Standing s = Look(output);
    if (s.error != 0) return s.error;
    if (s.exists && (S_ISCHR(s.status.st_mode) || S_ISFIFO(s.status.st_mode)))
        return WriteStraight(output, s.status, write);
    if (s.exists && !S_ISREG(s.status.st_mode)) return kChangedMeanwhile;
    return ReplaceWhole(output, s, write);
}

// A stream over a descriptor that keeps the first write error's own errno.
struct Sink {
    int fd;
    int error;
};

ssize_t SinkWrite(void* cookie, const char* bytes, size_t size) {
    auto* sink = static_cast<Sink*>(cookie);
    if (sink->error == 0) sink->error = WriteAll(sink->fd, reinterpret_cast<const uint8_t*>(bytes), size);
    return sink->error == 0 ? static_cast<ssize_t>(size) : 0;
}

// produce's stream over fd, flushed and closed: 0, or the error that stopped it.
int StreamInto(int fd, const std::function<std::string(std::FILE*)>& produce, std::string& produceError) {
    Sink sink{fd, 0};
    std::FILE* stream = fopencookie(&sink, "w", {nullptr, SinkWrite, nullptr, nullptr});
    if (stream == nullptr) return errno;
    produceError = produce(stream);
    const bool failed = std::fflush(stream) != 0 || std::ferror(stream) != 0;
    std::fclose(stream);
    if (!produceError.empty()) return kProduceFailed;
    return sink.error != 0 ? sink.error : (failed ? EIO : 0);
}

}  // namespace

HeldDescriptor::~HeldDescriptor() {
    if (fd_ >= 0) close(fd_);
}

OutputFile StandardOutput() { return {"-", nullptr, {}}; }

OutputFile NameOutputFile(const std::string& given, std::string& error) {
    if (given == "-") return StandardOutput();
    return Named(given, Resolve(AT_FDCWD, given), error);
}

std::string RefuseOutputFile(const OutputFile& output) {
    if (output.name == "-") return RefuseStandardOutput();
    if (!output.folder) return CannotWrite(output.name, ENOENT);
    return RefuseStanding(output, Look(output));
}

std::string WriteOutputFile(const OutputFile& output, std::span<const uint8_t> bytes) {
    if (std::string refused = RefuseOutputFile(output); !refused.empty()) return refused;
    const int error = WriteTo(output, [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
    return error == 0 ? std::string() : CannotWrite(output.name, error);
}

std::string StreamOutputFile(const OutputFile& output, const std::function<std::string(std::FILE*)>& produce) {
    if (std::string refused = RefuseOutputFile(output); !refused.empty()) return refused;
    std::string produceError;
    const int error = WriteTo(output, [&](int fd) { return StreamInto(fd, produce, produceError); });
    if (error == kProduceFailed) return produceError;
    return error == 0 ? std::string() : CannotWrite(output.name, error);
}

std::string WriteOutputFile(const OutputFile& output, const std::function<std::string(std::FILE*)>& produce) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    if (stream == nullptr) return CannotWrite(output.name, errno);
    std::string error = produce(stream);
    if (std::fclose(stream) != 0 && error.empty()) error = CannotWrite(output.name, errno);
    if (error.empty()) error = WriteOutputFile(output, {reinterpret_cast<const uint8_t*>(buffer), size});
    std::free(buffer);
    return error;
}
