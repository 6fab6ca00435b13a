/*
 * Puts a block of bytes on disk through a temporary file that mkstemp creates in the target's own
 * folder. The rename comes last, once the mode, the bytes and the close have all succeeded; a
 * failure in these steps removes the temporary file. The first error met is kept and returned as
 * text.
 */
#include "tools/common/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

std::string Reason(int error) { return std::strerror(error); }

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
    // umask can only be read by setting it, so the second call puts the old mask back. A mask of
    // 022 gives 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::span<const uint8_t> bytes) {
    const std::filesystem::path target(path);
    if (target.filename().empty()) return Reason(EISDIR);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return Reason(errno);

    int error = fchmod(fd, NewFileMode()) != 0 ? errno : WriteAll(fd, bytes);
    // close can report an error of its own, but it must not replace an earlier one.
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(name.data(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(name.data());
        return Reason(error);
    }
    return {};
}
