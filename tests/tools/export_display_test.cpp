// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export's connection to an X display (the viewer's is the same code): a display that
// refuses it for want of an authorisation cookie, and one that takes the connection and never
// answers, each end the tool with one line of its own, the second within a bounded wait.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/tools/export_run.h"

namespace {

namespace fs = std::filesystem;

// One cookie in the authority file's format, for any display: family "wild", no address, no
// number, MIT-MAGIC-COOKIE-1 and 16 bytes.
std::vector<uint8_t> CookieFile() {
    std::vector<uint8_t> bytes{0xFF, 0xFF, 0, 0, 0, 0};
    const std::string name = "MIT-MAGIC-COOKIE-1";
    bytes.push_back(0);
    bytes.push_back(static_cast<uint8_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);
    bytes.push_back(16);
    for (uint8_t k = 0; k < 16; k++) bytes.push_back(static_cast<uint8_t>(0x5A ^ (k * 37)));
    return bytes;
}

// An X server of the test's own that admits only clients with its cookie.
class RefusingServer {
public:
    explicit RefusingServer(const fs::path& dir) {
        const fs::path cookies = dir / "cookies";
        WriteBytes(cookies, CookieFile());
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 3);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-auth", cookies.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t n = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (n > 0) display_ = ":" + std::string(number, static_cast<size_t>(n - (number[n - 1] == '\n' ? 1 : 0)));
    }
    ~RefusingServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    RefusingServer(const RefusingServer&) = delete;
    RefusingServer& operator=(const RefusingServer&) = delete;

    const std::string& display() const { return display_; }  // empty when no server started

private:
    pid_t pid_ = -1;
    std::string display_;
};

// A listener on display N's abstract socket (nothing in the file system) that never says a word.
class SilentServer {
public:
    SilentServer() {
        for (int number = 700; number < 800 && display_.empty(); number++) {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
            std::memcpy(address.sun_path + 1, name.data(), name.size());  // abstract: a leading NUL
            const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd, 8) == 0) {
                fd_ = fd;
                display_ = ":" + std::to_string(number);
            } else {
                close(fd);
            }
        }
    }
    ~SilentServer() {
        if (fd_ >= 0) close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    const std::string& display() const { return display_; }

private:
    int fd_ = -1;
    std::string display_;
};

TEST(ExportDisplay, ADisplayThatRefusesTheToolIsOneLine) {
    TempDir dir;
    const RefusingServer server(dir.path());
    if (server.display().empty()) GTEST_SKIP() << "no Xvfb to start";
    const ExportRun run =
        Export(SampleDirectory() + " --png " + (dir.path() / "chart.png").string(),
               "QT_QPA_PLATFORM=xcb DISPLAY=" + server.display() + " XAUTHORITY=" + (dir.path() / "none").string() +
                   " XDG_RUNTIME_DIR=" + dir.path().string());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kinlook-export: cannot open the display \"" + server.display() + "\"\n");
    EXPECT_FALSE(fs::exists(dir.path() / "chart.png"));
}

TEST(ExportDisplay, ADisplayThatNeverAnswersIsGivenUpOn) {
    TempDir dir;
    const SilentServer server;
    ASSERT_FALSE(server.display().empty());
    const ExportRun run =
        Export(SampleDirectory() + " --png " + (dir.path() / "chart.png").string(),
               "QT_QPA_PLATFORM=xcb DISPLAY=" + server.display() + " XDG_RUNTIME_DIR=" + dir.path().string() +
                   " timeout 60");  // a tool that waited for ever would fail the test, not hang it
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kinlook-export: cannot open the display \"" + server.display() + "\": it does not answer\n");
    EXPECT_FALSE(fs::exists(dir.path() / "chart.png"));
}

}  // namespace
