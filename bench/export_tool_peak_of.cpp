// SPDX-License-Identifier: GPL-3.0-or-later
// export_tool_peak_of OUTFILE PROGRAM ARGS...: runs PROGRAM with its standard output on OUTFILE and
// prints its peak resident memory in kB; exits with its status.
//
// A process's peak memory counts the memory of the process it was started from until its exec, so
// the export benchmark starts the tool through this small program rather than from itself; small,
// so that its own start adds next to nothing to the time measured.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) return 127;
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out < 0 || dup2(out, 1) < 0) _exit(127);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return 127;
    std::printf("%ld\n", usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
