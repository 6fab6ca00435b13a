/*
 * Runs the caller's write function on a stream and turns a failure into the system's reason. The
 * kind of target decides whether that stream is the target itself or a temporary file that later
 * takes its name. The write function returns nothing, so its errors are collected from the stream
 * afterwards, by Finish and by the check on closing.
 */
#include "tools/kinlook_export/streamed_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

std::string Reason(int error) { return std::strerror(error); }

// 0, or the error that stopped writing or flushing the stream.
int Finish(std::FILE* out) {
    // Cleared so that an old errno is not reported. If an earlier write set the stream's error
    // indicator and the flush succeeds, errno stays 0 and EIO stands in.
    errno = 0;
    if (std::fflush(out) != 0 || std::ferror(out)) return errno != 0 ? errno : EIO;
    return 0;
}

// The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644,
// where mkstemp alone would give 0600.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string WriteStraight(std::FILE* out, const std::function<void(std::FILE*)>& write) {
    write(out);
    const int error = Finish(out);
    return error != 0 ? Reason(error) : std::string{};
}

std::string WriteBesideAndRename(const std::string& path, const std::function<void(std::FILE*)>& write) {
    const std::filesystem::path target(path);
    if (target.filename().empty()) return Reason(EISDIR);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    // The temporary file shares the target's folder because rename cannot cross file systems.
    const std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return Reason(errno);
    std::FILE* out = fchmod(fd, NewFileMode()) == 0 ? fdopen(fd, "wb") : nullptr;
    int error = 0;
    if (out == nullptr) {
        error = errno;
        close(fd);
    } else {
        write(out);
        error = Finish(out);
        if (std::fclose(out) != 0 && error == 0) error = errno;
    }
    if (error == 0 && std::rename(name.data(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(name.data());
        return Reason(error);
    }
    return {};
}

}  // namespace

std::string WriteStreamedOutput(const std::string& path, const std::function<void(std::FILE*)>& write) {
    if (path == "-") return WriteStraight(stdout, write);
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (out == nullptr) return Reason(errno);
        std::string reason = WriteStraight(out, write);
        if (std::fclose(out) != 0 && reason.empty()) reason = Reason(errno);
        return reason;
    }
    return WriteBesideAndRename(path, write);
}
