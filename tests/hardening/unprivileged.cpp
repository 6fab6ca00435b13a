// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

namespace hardening {
namespace {

constexpr uid_t kNobody = 65534;
// Exit status by which the child tells the parent that it could not change user; the parent turns
// it into nullopt.
constexpr int kCannotDrop = 3;

// The order matters: once setuid has given up root, the process may no longer change its groups,
// so these go first. A process that is not root has nothing to drop and succeeds at once.
bool DropPrivileges() {
    if (geteuid() != 0) return true;
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 && geteuid() == kNobody;
}

// write may take fewer bytes than offered, so the loop goes on from where it stopped. An error
// ends it and the rest of the text is dropped.
void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

std::optional<std::string> RunUnprivileged(const std::function<std::string()>& piece) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "child failed: no pipe";
    const pid_t child = fork();
    if (child < 0) return "child failed: no fork";
    if (child == 0) {
        close(pipeFds[0]);
        if (!DropPrivileges()) _exit(kCannotDrop);
        std::string text;
        try {
            text = piece();
        } catch (const std::exception& error) {
            text = std::string("child failed: ") + error.what();
        }
        WriteAll(pipeFds[1], text);
        _exit(0);  // no exit handlers, no test teardown in the child
    }
    // The parent must close its copy of the write end, or read would never report the end of the
    // text and the loop below would hang.
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    // The pipe is emptied before waitpid: a text larger than the pipe's capacity would otherwise
    // block the child in write while the parent waits for its exit.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop) return std::nullopt;
    // The text carries the raw wait status, not the exit code: on Linux an exit with 1 reads as
    // 256, and a kill by signal 9 as 9.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: status " + std::to_string(status);
    return text;
}

}  // namespace hardening
