// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export never damages a file it must not write, whatever happens meanwhile: links swapped
// while it works, another user's link in a shared folder, a database it cannot read, a disk that
// fills, a signal that ends it. Pauses and failures a real disk gives only rarely come from a small
// library the tests preload (io_shim.cpp).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/tools/export_run.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr uid_t kPlanter = 4321;  // another user, who plants a link in a shared folder
const std::vector<uint8_t> kOld{'o', 'l', 'd'};
const char* const kDatabaseFiles[] = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"};
const std::string kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";

std::string Shim() {
    // The sanitizer runtime need not come first when the preloaded library is our own.
    return "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" KINLOOK_IO_SHIM;
}

std::string Text(const fs::path& file) {
    const auto bytes = ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

// A copy of the sample database and an output folder, walkable by an ordinary user.
class World {
public:
    World() : dir_(TempDir::Access::WalkableByAll) {
        fs::permissions(dir_.path(), fs::perms::all);
        fs::create_directory(db());
        for (const char* name : kDatabaseFiles) fs::copy_file(fs::path(SampleDirectory()) / name, db() / name);
        fs::create_directory(out());
        fs::permissions(out(), fs::perms::all);
        fs::create_directory(tmp());
        fs::permissions(tmp(), fs::perms::all);
        fs::create_directory(run());
        chmod(run().c_str(), 0700);
    }

    fs::path db() const { return dir_.path() / "db"; }
    fs::path out() const { return dir_.path() / "out"; }
    fs::path tmp() const { return dir_.path() / "tmp"; }  // the tool's TMPDIR
    fs::path run() const { return dir_.path() / "run"; }  // the toolkit's runtime folder
    fs::path path() const { return dir_.path(); }

    // Everything of the world handed to the user the tool runs as.
    void giveTo(uid_t user) const {
        for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
            lchown(entry.path().c_str(), user, user);
        lchown(dir_.path().c_str(), user, user);
        chmod(run().c_str(), 0700);
    }

    // The words before the program: its temporary and runtime folders of this world.
    std::string env() const { return "TMPDIR=" + tmp().string() + " XDG_RUNTIME_DIR=" + run().string(); }

    bool databaseIntact() const {
        for (const char* name : kDatabaseFiles)
            if (ReadBytes(db() / name) != ReadBytes(fs::path(SampleDirectory()) / name)) return false;
        return true;
    }

    // Names the tool left in the output and temporary folders.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const fs::path& folder : {out(), tmp()})
            for (const auto& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                if (name.front() == '.' || name.rfind("kinlook-export-", 0) == 0) names.push_back(name);
            }
        return names;
    }

private:
    TempDir dir_;
};

std::string Option(const std::string& output) {
    return output == "--png" ? " --size 160x120 --png " : " " + output + " ";
}

// The tool started in the background, with its process id; standard output and error to files.
struct Started {
    pid_t pid;
    fs::path err;
};

Started Start(const std::string& command, const fs::path& errFile) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string line = "exec env LSAN_OPTIONS=suppressions=" KINLOOK_EXPORT_LSAN_SUPPRESSIONS " " + command +
                                 " >/dev/null 2>" + errFile.string();
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return {pid, errFile};
}

// Waits for the paused tool's byte on PATH.stopped; false, with its status, if it ended first.
bool WaitUntilStopped(const fs::path& at, pid_t pid, int& status) {
    const int fd = open((at.string() + ".stopped").c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    bool stopped = false;
    while (!stopped) {
        pollfd ready{fd, POLLIN, 0};
        poll(&ready, 1, 100);
        char byte = 0;
        stopped = read(fd, &byte, 1) == 1;
        if (!stopped && waitpid(pid, &status, WNOHANG) == pid) break;
    }
    close(fd);
    return stopped;
}

void Resume(const fs::path& at) {
    const int fd = open((at.string() + ".go").c_str(), O_WRONLY);
    if (fd >= 0) {
        const ssize_t written = write(fd, "g", 1);
        EXPECT_EQ(written, 1);
        close(fd);
    }
}

void MakePause(const fs::path& at) {
    ASSERT_EQ(mkfifo((at.string() + ".stopped").c_str(), 0666), 0);
    ASSERT_EQ(mkfifo((at.string() + ".go").c_str(), 0666), 0);
}

// A link swapped to a database file of the database being read while the tool has its output half
// written: the file the name led to when it was given is replaced, never the database file.
TEST(ExportSafety, ALinkSwappedWhileWritingNeverReachesTheDatabase) {
    for (const std::string output : {"--png", "--gedcom"}) {
        World world;
        WriteBytes(world.out() / "target", kOld);
        fs::create_symlink("target", world.out() / "chart");
        fs::create_symlink(world.db() / "INDIV2.DAT", world.out() / "swap");
        const fs::path pause = world.path() / "pause";
        MakePause(pause);
        const Started tool = Start(
            world.env() + " " + Shim() + " KINLOOK_SHIM_WRITE_MATCH=/out/.target. KINLOOK_SHIM_STOP=" + pause.string() +
                " " KINLOOK_EXPORT " " + world.db().string() + Option(output) + (world.out() / "chart").string(),
            world.path() / "err");
        int status = 0;
        ASSERT_TRUE(WaitUntilStopped(pause, tool.pid, status)) << output << Text(tool.err);
        fs::rename(world.out() / "swap", world.out() / "chart");  // chart now leads to INDIV2.DAT
        Resume(pause);
        waitpid(tool.pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output << Text(tool.err);
        EXPECT_TRUE(world.databaseIntact()) << output;
        EXPECT_NE(ReadBytes(world.out() / "target"), kOld) << output;
        EXPECT_EQ(world.leftovers(), std::vector<std::string>{}) << output;
    }
}

// The same race left to chance: a link flipped between a file and a database file as fast as it
// goes while the tool runs again and again. No run may write the database file.
TEST(ExportSafety, ALinkFlippedDuringManyRunsNeverReachesTheDatabase) {
    World world;
    WriteBytes(world.out() / "target.ged", kOld);
    fs::create_symlink("target.ged", world.out() / "chart.ged");
    std::atomic<bool> done{false};
    std::thread flipper([&] {
        const fs::path link = world.out() / "chart.ged";
        const fs::path next = world.out() / "next.ged";
        for (bool toDatabase = true; !done; toDatabase = !toDatabase) {
            std::error_code ignored;
            fs::remove(next, ignored);
            fs::create_symlink(toDatabase ? (world.db() / "INDIV2.DAT") : fs::path("target.ged"), next, ignored);
            fs::rename(next, link, ignored);
        }
    });
    int written = 0;
    int refused = 0;
    for (int k = 0; k < 200; k++) {
        const ExportRun run = Export(world.db().string() + " --gedcom " + (world.out() / "chart.ged").string());
        const bool safeRefusal = run.err.find("will not write") != std::string::npos ||
                                 run.err.find("it was replaced while being opened") != std::string::npos;
        if (run.status == 0) written++;
        else if (run.status == 1 && safeRefusal) refused++;
        else ADD_FAILURE() << run.err;
    }
    done = true;
    flipper.join();
    EXPECT_TRUE(world.databaseIntact());
    EXPECT_EQ(written + refused, 200);
    for (const auto& entry : fs::directory_iterator(world.out()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

// A link another user planted in a sticky world-writable folder is not followed for a third user,
// as the kernel's rule for such links has it; nor is a link there to a file not made yet, which the
// tool steps over itself.
TEST(ExportSafety, ALinkPlantedInAStickyFolderIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "three users need root";
    World world;
    const fs::path shared = world.path() / "shared";
    fs::create_directory(shared);
    chmod(shared.c_str(), 01777);
    WriteBytes(world.out() / "victim.png", kOld);
    chown((world.out() / "victim.png").c_str(), kNobody, kNobody);
    fs::create_symlink(world.out() / "victim.png", shared / "chart.png");
    fs::create_symlink(world.out() / "planted.png", shared / "new.png");
    lchown((shared / "chart.png").c_str(), kPlanter, kPlanter);
    lchown((shared / "new.png").c_str(), kPlanter, kPlanter);
    chown(world.run().c_str(), kNobody, kNobody);

    const ExportRun toNothing =
        Export(world.db().string() + " --gedcom " + (shared / "new.png").string(), world.env() + " " + kAsNobody);
    EXPECT_EQ(toNothing.status, 1);
    EXPECT_EQ(toNothing.err,
              "kinlook-export: cannot write \"" + (shared / "new.png").string() + "\": Permission denied\n");
    EXPECT_FALSE(fs::exists(world.out() / "planted.png"));

    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int protectedLinks = 0;
    if (!(setting >> protectedLinks) || protectedLinks != 1)
        GTEST_SKIP() << "the kernel's rule for links to existing files is off on this system";
    const ExportRun toFile =
        Export(world.db().string() + " --gedcom " + (shared / "chart.png").string(), world.env() + " " + kAsNobody);
    EXPECT_EQ(toFile.status, 1);
    EXPECT_EQ(ReadBytes(world.out() / "victim.png"), kOld);
}

// Every output of a database whose files cannot be read: one line naming the file and the reason,
// status 1, and the last good output left as it was.
struct UnreadableCase {
    const char* name;
    const char* unreadable;  // the files made unreadable (mode 000)
};
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class ExportUnreadable : public ::testing::TestWithParam<std::tuple<UnreadableCase, std::string>> {};

TEST_P(ExportUnreadable, EndsWithOneLineAndLeavesTheOutput) {
    if (geteuid() != 0) GTEST_SKIP() << "an ordinary user to run as needs root";
    const auto& [c, output] = GetParam();
    World world;
    const fs::path file = world.out() / "old";
    WriteBytes(file, kOld);
    world.giveTo(kNobody);
    std::string first;
    for (const char* name : kDatabaseFiles)
        if (std::string(c.unreadable).find(name) != std::string::npos) {
            chmod((world.db() / name).c_str(), 0);
            if (first.empty()) first = name;
        }
    const std::string target = output == "--list" ? "" : file.string();
    const ExportRun run = Export(world.db().string() + Option(output) + target, world.env() + " " + kAsNobody);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(
        run.err.find("kinlook-export: cannot read \"" + (world.db() / first).string() + "\": Permission denied\n"),
        std::string::npos)
        << run.err;
    EXPECT_EQ(ReadBytes(file), kOld);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
}

const UnreadableCase kUnreadable[] = {
    {"all_files", "INDIV2.DAT MARR2.DAT NAME2.DAT"},
    {"marriages_only", "MARR2.DAT"},
};

INSTANTIATE_TEST_SUITE_P(Table, ExportUnreadable,
                         ::testing::Combine(::testing::ValuesIn(kUnreadable),
                                            ::testing::Values("--list", "--png", "--svg", "--pdf", "--gedcom")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).substr(2);
                         });

// The database's own troubles, each one line naming what and why; the output stays as it was.
TEST(ExportSafety, DatabaseTroublesAreNamed) {
    struct Trouble {
        const char* name;
        void (*make)(const World&);
        std::string runner;
        std::string line;  // "%" stands for the database directory
    };
    const Trouble troubles[] = {
        {"a directory for a file",
         [](const World& w) {
             fs::remove(w.db() / "MARR2.DAT");
             fs::create_directory(w.db() / "MARR2.DAT");
         },
         "", "cannot read \"%/MARR2.DAT\": Is a directory"},
        {"a read error", [](const World&) {}, Shim() + " KINLOOK_SHIM_FAIL_READ=NAME2.DAT:5",
         "cannot read \"%/NAME2.DAT\": Input/output error"},
        {"a directory that cannot be searched", [](const World& w) { chmod(w.db().c_str(), 0644); }, kAsNobody,
         "cannot search the directory \"%\": Permission denied"},
    };
    for (const Trouble& t : troubles) {
        for (const std::string output : {"--png", "--gedcom"}) {
            World world;
            const fs::path file = world.out() / "old";
            WriteBytes(file, kOld);
            if (!t.runner.empty() && t.runner == kAsNobody) {
                if (geteuid() != 0) continue;
                world.giveTo(kNobody);
            }
            t.make(world);
            const ExportRun run =
                Export(world.db().string() + Option(output) + file.string(), world.env() + " " + t.runner);
            std::string line = t.line;
            line.replace(line.find('%'), 1, world.db().string());
            EXPECT_EQ(run.status, 1) << t.name << output;
            EXPECT_NE(run.err.find("kinlook-export: " + line + "\n"), std::string::npos) << t.name << output << run.err;
            EXPECT_EQ(ReadBytes(file), kOld) << t.name << output;
            EXPECT_EQ(world.leftovers(), std::vector<std::string>{}) << t.name << output;
            chmod(world.db().c_str(), 0755);
        }
    }
}

// A signal that ends the tool while it writes leaves nothing of its own: no half-written file
// beside the output, no private folder of the page in the temporary directory, the old output whole.
TEST(ExportSafety, ASignalLeavesNothingBehind) {
    struct Stop {
        const char* output;
        const char* where;  // the writes it pauses in
    };
    for (const Stop stop : {Stop{"--gedcom", "/out/.chart."}, Stop{"--pdf", "/.page.pdf"}}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
            World world;
            WriteBytes(world.out() / "chart", kOld);
            const fs::path pause = world.path() / "pause";
            MakePause(pause);
            const Started tool =
                Start(world.env() + " " + Shim() + " KINLOOK_SHIM_WRITE_MATCH=" + stop.where +
                          " KINLOOK_SHIM_STOP=" + pause.string() + " " KINLOOK_EXPORT " " + world.db().string() + " " +
                          stop.output + " " + (world.out() / "chart").string(),
                      world.path() / "err");
            int status = 0;
            ASSERT_TRUE(WaitUntilStopped(pause, tool.pid, status)) << stop.output << " " << signal << Text(tool.err);
            EXPECT_FALSE(world.leftovers().empty()) << "paused before anything was made";
            kill(tool.pid, signal);
            waitpid(tool.pid, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << stop.output << " " << status;
            EXPECT_EQ(world.leftovers(), std::vector<std::string>{}) << stop.output << " " << signal;
            EXPECT_EQ(ReadBytes(world.out() / "chart"), kOld);
        }
    }
}

// A write that fails names its own reason, and the old output stays whole.
TEST(ExportSafety, AFailedWriteSaysWhy) {
    struct Failure {
        int error;
        const char* reason;
    };
    for (const Failure f : {Failure{ENOSPC, "No space left on device"}, Failure{EDQUOT, "Disk quota exceeded"},
                            Failure{EFBIG, "File too large"}}) {
        for (const std::string output : {"--gedcom", "--png"}) {
            World world;
            WriteBytes(world.out() / "chart", kOld);
            const ExportRun run = Export(world.db().string() + Option(output) + (world.out() / "chart").string(),
                                         world.env() + " " + Shim() + " KINLOOK_SHIM_WRITE_MATCH=/out/.chart. " +
                                             "KINLOOK_SHIM_WRITE_ERRNO=" + std::to_string(f.error));
            EXPECT_EQ(run.status, 1) << output << f.reason;
            EXPECT_NE(run.err.find("kinlook-export: cannot write \"" + (world.out() / "chart").string() +
                                   "\": " + f.reason + "\n"),
                      std::string::npos)
                << run.err;
            EXPECT_EQ(ReadBytes(world.out() / "chart"), kOld);
            EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
        }
    }
    // The file-size limit itself, as the shell sets it: the write fails, the tool is not killed.
    World world;
    WriteBytes(world.out() / "chart", kOld);
    const ExportRun run = Export(world.db().string() + " --gedcom " + (world.out() / "chart").string(),
                                 "sh -c 'ulimit -f 8; exec \"$0\" \"$@\"'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("\": File too large\n"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(world.out() / "chart"), kOld);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
}

// A file its owner made read-only is refused as the shell's ">" refuses it; root writes it as ">" does.
TEST(ExportSafety, AReadOnlyFileIsRefusedAsTheShellRefusesIt) {
    if (geteuid() != 0) GTEST_SKIP() << "an ordinary user to run as needs root";
    World world;
    WriteBytes(world.out() / "chart.ged", kOld);
    world.giveTo(kNobody);
    chmod((world.out() / "chart.ged").c_str(), 0444);
    const std::string arguments = world.db().string() + " --gedcom " + (world.out() / "chart.ged").string();
    const ExportRun asNobody = Export(arguments, world.env() + " " + kAsNobody);
    EXPECT_EQ(asNobody.status, 1);
    EXPECT_EQ(asNobody.err,
              "kinlook-export: cannot write \"" + (world.out() / "chart.ged").string() + "\": Permission denied\n");
    EXPECT_EQ(ReadBytes(world.out() / "chart.ged"), kOld);
    const ExportRun asRoot = Export(arguments, world.env());
    EXPECT_EQ(asRoot.status, 0) << asRoot.err;
    EXPECT_EQ(Text(world.out() / "chart.ged").substr(0, 6), "0 HEAD");
    EXPECT_EQ(fs::status(world.out() / "chart.ged").permissions() & fs::perms::mask, fs::perms(0444));
}

// Standard output closed or onto a database file: the output would be lost or would damage the database.
TEST(ExportSafety, StandardOutputClosedOrADatabaseFileIsRefused) {
    World world;
    const std::string tool = std::string(KINLOOK_EXPORT) + " " + world.db().string() + " --gedcom - ";
    const std::string lsan = "LSAN_OPTIONS=suppressions=" KINLOOK_EXPORT_LSAN_SUPPRESSIONS " ";
    const fs::path err = world.path() / "err";
    struct Redirect {
        std::string words;
        std::string reason;
    };
    fs::create_hard_link(world.db() / "NAME2.DAT", world.path() / "names");
    for (const Redirect& r :
         {Redirect{">&-", "Bad file descriptor"},
          Redirect{"1<>" + (world.db() / "NAME2.DAT").string(), "that is the name of a database file"},
          Redirect{"1<>" + (world.path() / "names").string(), "it is a file of the database being read"}}) {
        const int status = std::system(("sh -c '" + lsan + tool + r.words + " 2>" + err.string() + "'").c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << r.words;
        EXPECT_NE(Text(err).find("standard output: " + r.reason + "\n"), std::string::npos) << Text(err);
    }
    EXPECT_TRUE(world.databaseIntact());
}

// A file given as the database directory stands for its directory, as in the viewer; a directory
// deeper than a path may name is read all the same, from within.
TEST(ExportSafety, TheDatabaseIsFoundAsTheViewerFindsIt) {
    World world;
    const ExportRun byFile = Export((world.db() / "INDIV2.DAT").string() + " --list");
    EXPECT_EQ(byFile.status, 0) << byFile.err;
    EXPECT_EQ(byFile.out, Export(world.db().string() + " --list").out);

    // Deeper than PATH_MAX: reached step by step, then named as ".".
    const std::string step(200, 'd');
    const size_t steps = PATH_MAX / (step.size() + 1) + 2;
    ASSERT_EQ(chdir(world.path().c_str()), 0);
    for (size_t k = 0; k < steps; k++) {
        ASSERT_EQ(mkdir(step.c_str(), 0755), 0);
        ASSERT_EQ(chdir(step.c_str()), 0);
    }
    for (const char* name : kDatabaseFiles) fs::copy_file(fs::path(SampleDirectory()) / name, name);
    const ExportRun fromDeep = Export(". --gedcom out.ged");
    EXPECT_EQ(fromDeep.status, 0) << fromDeep.err;
    EXPECT_EQ(Text("out.ged").substr(0, 6), "0 HEAD");
    // Taken apart from within too: no path names it.
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "out.ged"}) unlink(name);
    for (size_t k = 0; k < steps; k++) {
        ASSERT_EQ(chdir(".."), 0);
        ASSERT_EQ(rmdir(step.c_str()), 0);
    }
    ASSERT_EQ(chdir("/"), 0);
}

// Under an address-space limit, at whatever point the memory runs out: status 0 with the output, or
// status 1 with one line ("out of memory" where an allocation failed) and the old output whole;
// never a crash or a core.
TEST(ExportSafety, RunningOutOfMemoryIsOneLine) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs the whole address space";
#endif
    for (const std::string output : {"--png", "--pdf", "--gedcom"}) {
        bool ranOut = false;
        for (int megabytes = 60; megabytes <= 240; megabytes += 6) {
            World world;
            WriteBytes(world.out() / "chart", kOld);
            const ExportRun run = Export(world.db().string() + Option(output) + (world.out() / "chart").string(),
                                         world.env() + " sh -c 'ulimit -c 0; ulimit -v " +
                                             std::to_string(megabytes * 1024) + "; exec \"$0\" \"$@\"'");
            if (run.status == 127) continue;  // the system's loader could not even start the program
            ASSERT_TRUE(run.status == 0 || run.status == 1) << output << " " << megabytes << " MB: " << run.err;
            if (run.status == 1) {
                EXPECT_EQ(ReadBytes(world.out() / "chart"), kOld);
                const size_t line = run.err.find("kinlook-export: ");
                ASSERT_NE(line, std::string::npos) << run.err;
                EXPECT_EQ(run.err.find('\n', line), run.err.size() - 1) << run.err;
                ranOut = ranOut || run.err.find("kinlook-export: out of memory\n") != std::string::npos;
            }
            EXPECT_EQ(world.leftovers(), std::vector<std::string>{}) << output << " " << megabytes;
        }
        EXPECT_TRUE(ranOut) << output;
    }
}

}  // namespace
