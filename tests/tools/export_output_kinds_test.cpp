// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export's output onto every kind of path, as root and as an ordinary user: files replaced
// whole with their rights kept, links followed, devices and FIFOs written straight through, the rest
// refused with one line. Everything stands in a scratch folder of the test's own, devices included.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/tools/export_run.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr uid_t kSomeoneElse = 4321;  // the owner root must keep on a file it replaces
const std::vector<uint8_t> kOld{'o', 'l', 'd'};
// The system libraries' lifelong allocations are no leak of the tool's (sanitizer build).
const std::string kLsan = "LSAN_OPTIONS=suppressions=" KINLOOK_EXPORT_LSAN_SUPPRESSIONS;

enum class User { Root, Nobody };

bool IsPng(const std::vector<uint8_t>& bytes) {
    return bytes.size() > 8 && std::string(bytes.begin() + 1, bytes.begin() + 4) == "PNG";
}

mode_t TypeOf(const fs::path& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

// The scratch folder with one path of each kind, owned by the user the tool runs as.
class Scratch {
public:
    explicit Scratch(User user) : user_(user) {
        const fs::path& d = dir_.path();
        fs::permissions(d, fs::perms::all);  // an ordinary user may walk and write it
        WriteBytes(d / "existing.png", kOld);
        chmod((d / "existing.png").c_str(), 0600);
        WriteBytes(d / "target.png", kOld);
        fs::create_symlink("target.png", d / "link.png");
        fs::create_symlink("made.png", d / "dangling.png");
        mkfifo((d / "fifo").c_str(), 0666);
        mknod((d / "null").c_str(), S_IFCHR | 0666, makedev(1, 3));
        mknod((d / "full").c_str(), S_IFCHR | 0666, makedev(1, 7));
        for (const char* device : {"null", "full"}) chmod((d / device).c_str(), 0666);  // past the umask
        // A block device number reserved for local use, which no driver answers.
        mknod((d / "block").c_str(), S_IFBLK | 0666, makedev(240, 0));
        fs::create_directory(d / "folder");
        fs::create_directory(d / "other");
        WriteBytes(d / "other" / "INDIV2.DAT", kOld);
        fs::create_symlink("other/INDIV2.DAT", d / "innocent.png");
        fs::create_symlink("loop2", d / "loop1");
        fs::create_symlink("loop1", d / "loop2");
        MakeSocket(d / "socket");
        // A database of the scratch folder's own, read by every run: its files are held while it is read.
        fs::create_directory(d / "db");
        for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"})
            fs::copy_file(fs::path(SampleDirectory()) / name, d / "db" / name);
        fs::create_hard_link(d / "db" / "NAME2.DAT", d / "hard.png");
        // A database file that is itself a link, in the middle of a chain.
        fs::create_directory(d / "store");
        WriteBytes(d / "store" / "family.indiv", kOld);
        fs::create_directory(d / "linked");
        fs::create_symlink("../store/family.indiv", d / "linked" / "INDIV2.DAT");
        fs::create_symlink("linked/INDIV2.DAT", d / "chain.png");
        WriteBytes(d / "setuid.png", kOld);
        fs::create_directory(d / "run");
        chmod((d / "run").c_str(), 0700);
        const uid_t owner = user == User::Nobody ? kNobody : kSomeoneElse;
        // The character devices stay root's, as those of a system are.
        for (const auto& entry : fs::recursive_directory_iterator(d)) {
            const uid_t id = TypeOf(entry.path()) == S_IFCHR ? 0 : owner;
            lchown(entry.path().c_str(), id, id);
        }
        lchown(d.c_str(), user == User::Nobody ? kNobody : 0, user == User::Nobody ? kNobody : 0);
        chmod((d / "setuid.png").c_str(), 06755);  // after the owner, which would clear the bits
    }

    std::string database() const { return (path() / "db").string(); }

    const fs::path& path() const { return dir_.path(); }

    // Words before the program that make it run as this scratch folder's user.
    std::string runner() const {
        if (user_ == User::Root) return "";
        return "XDG_RUNTIME_DIR=" + (path() / "run").string() + " setpriv --reuid=65534 --regid=65534 --clear-groups";
    }

    // Temporary files the tool left behind.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(path()))
            if (entry.path().filename().string().front() == '.') names.push_back(entry.path().string());
        return names;
    }

private:
    static void MakeSocket(const fs::path& path) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        close(fd);  // the socket's file stays
    }

    TempDir dir_;
    User user_;
};

struct OutputCase {
    const char* name;
    const char* option;
    std::string output;  // under the scratch folder
    int status;
    std::string line;  // the error line after "kinlook-export: ", "%" standing for the output as given
    void (*check)(const Scratch&, const std::vector<uint8_t>& readFromFifo);
};
void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

void NewFile(const Scratch& s, const std::vector<uint8_t>&) {
    EXPECT_TRUE(IsPng(ReadBytes(s.path() / "new.png")));
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(StatOf(s.path() / "new.png").st_mode & 07777, 0666 & ~mask);
}
void OldFileKeepsItsRights(const Scratch& s, const std::vector<uint8_t>&) {
    EXPECT_TRUE(IsPng(ReadBytes(s.path() / "existing.png")));
    const struct stat st = StatOf(s.path() / "existing.png");
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_uid, StatOf(s.path() / "target.png").st_uid);  // the owner all the scratch files had
    EXPECT_EQ(st.st_gid, StatOf(s.path() / "target.png").st_gid);
}
void LinkTargetReplaced(const Scratch& s, const std::vector<uint8_t>&) {
    EXPECT_EQ(TypeOf(s.path() / "link.png"), S_IFLNK);
    EXPECT_TRUE(IsPng(ReadBytes(s.path() / "target.png")));
}
void DanglingTargetMade(const Scratch& s, const std::vector<uint8_t>&) {
    EXPECT_EQ(TypeOf(s.path() / "dangling.png"), S_IFLNK);
    EXPECT_TRUE(IsPng(ReadBytes(s.path() / "made.png")));
}
void FifoReadThrough(const Scratch& s, const std::vector<uint8_t>& read) {
    EXPECT_EQ(TypeOf(s.path() / "fifo"), S_IFIFO);
    EXPECT_TRUE(IsPng(read));
}
void PdfFromFifo(const Scratch& s, const std::vector<uint8_t>& read) {
    EXPECT_EQ(TypeOf(s.path() / "fifo"), S_IFIFO);
    EXPECT_EQ(std::string(read.begin(), read.begin() + std::min<size_t>(read.size(), 5)), "%PDF-");
}
void DevicesStay(const Scratch& s, const std::vector<uint8_t>&) {
    for (const char* device : {"null", "full"}) EXPECT_EQ(TypeOf(s.path() / device), S_IFCHR) << device;
    EXPECT_EQ(TypeOf(s.path() / "block"), S_IFBLK);
}
void NothingChanged(const Scratch& s, const std::vector<uint8_t>& read) {
    DevicesStay(s, read);
    EXPECT_EQ(TypeOf(s.path() / "folder"), S_IFDIR);
    EXPECT_EQ(TypeOf(s.path() / "socket"), S_IFSOCK);
    EXPECT_EQ(ReadBytes(s.path() / "other" / "INDIV2.DAT"), kOld);
    EXPECT_EQ(TypeOf(s.path() / "innocent.png"), S_IFLNK);
    EXPECT_FALSE(fs::exists(s.path() / "other" / "marr2.dat"));
    EXPECT_TRUE(fs::is_empty(s.path() / "folder"));
    EXPECT_EQ(ReadBytes(s.path() / "store" / "family.indiv"), kOld);
    EXPECT_EQ(TypeOf(s.path() / "linked" / "INDIV2.DAT"), S_IFLNK);
    EXPECT_EQ(ReadBytes(s.path() / "db" / "NAME2.DAT"), ReadBytes(fs::path(SampleDirectory()) / "NAME2.DAT"));
    EXPECT_EQ(StatOf(s.path() / "hard.png").st_ino, StatOf(s.path() / "db" / "NAME2.DAT").st_ino);
}
void SetIdBitsDropped(const Scratch& s, const std::vector<uint8_t>&) {
    EXPECT_TRUE(IsPng(ReadBytes(s.path() / "setuid.png")));
    EXPECT_EQ(StatOf(s.path() / "setuid.png").st_mode & 07777, 0755u);
}

const std::string kLongName = std::string(300, 'x') + ".png";
const std::string kLongestName = std::string(NAME_MAX - 4, 'n') + ".png";

void LongestNameMade(const Scratch& s, const std::vector<uint8_t>&) {
    EXPECT_TRUE(IsPng(ReadBytes(s.path() / kLongestName)));
}

const OutputCase kCases[] = {
    {"new_file", "--png", "new.png", 0, "", NewFile},
    {"existing_file_0600", "--png", "existing.png", 0, "", OldFileKeepsItsRights},
    {"symlink", "--png", "link.png", 0, "", LinkTargetReplaced},
    {"dangling_symlink", "--png", "dangling.png", 0, "", DanglingTargetMade},
    {"fifo_with_reader", "--png", "fifo", 0, "", FifoReadThrough},
    {"character_device", "--png", "null", 0, "", DevicesStay},
    {"full_device", "--png", "full", 1, "cannot write \"%\": No space left on device", NothingChanged},
    {"directory", "--png", "folder", 1, "cannot write \"%\": Is a directory", NothingChanged},
    {"socket", "--png", "socket", 1, "will not write \"%\": it is a socket", NothingChanged},
    {"block_device", "--png", "block", 1, "will not write \"%\": it is a block device", NothingChanged},
    {"other_database", "--png", "other/INDIV2.DAT", 1, "will not write \"%\": that is the name of a database file",
     NothingChanged},
    {"database_name_any_case", "--png", "other/marr2.dat", 1,
     "will not write \"%\": that is the name of a database file", NothingChanged},
    {"link_to_database_file", "--png", "innocent.png", 1, "will not write \"%\": that is the name of a database file",
     NothingChanged},
    {"database_name_inside_a_link_chain", "--png", "chain.png", 1,
     "will not write \"%\": that is the name of a database file", NothingChanged},
    {"hard_link_to_the_database_read", "--png", "hard.png", 1,
     "will not write \"%\": it is a file of the database being read", NothingChanged},
    {"gedcom_onto_a_hard_link_to_the_database_read", "--gedcom", "hard.png", 1,
     "will not write \"%\": it is a file of the database being read", NothingChanged},
    {"setuid_file", "--png", "setuid.png", 0, "", SetIdBitsDropped},
    {"longest_name", "--png", kLongestName, 0, "", LongestNameMade},
    {"symlink_loop", "--png", "loop1", 1, "cannot write \"%\": Too many levels of symbolic links", NothingChanged},
    {"over_long_name", "--png", kLongName, 1, "cannot write \"%\": File name too long", NothingChanged},
    {"pdf_through_fifo", "--pdf", "fifo", 0, "", PdfFromFifo},
    {"pdf_onto_full_device", "--pdf", "full", 1, "cannot write \"%\": No space left on device", NothingChanged},
};

class ExportOutputKindTest : public ::testing::TestWithParam<std::tuple<OutputCase, User>> {};

TEST_P(ExportOutputKindTest, WritesOrRefusesAsTheKindRequires) {
    if (geteuid() != 0) GTEST_SKIP() << "device nodes and a second user need root";
    const auto& [c, user] = GetParam();
    const Scratch scratch(user);
    const std::string output = (scratch.path() / c.output).string();

    // A reader of the FIFO; released by a writer of our own if the tool never opened it.
    std::vector<uint8_t> fromFifo;
    std::thread reader;
    if (c.output == "fifo") {
        reader = std::thread([&] {
            const int fd = open(output.c_str(), O_RDONLY);
            uint8_t buffer[4096];
            for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
                fromFifo.insert(fromFifo.end(), buffer, buffer + n);
            close(fd);
        });
    }
    const std::string size = std::string(c.option) == "--png" ? " --size 160x120 " : " ";
    const ExportRun run = Export(scratch.database() + size + c.option + " '" + output + "'", scratch.runner());
    if (reader.joinable()) {
        const int release = open(output.c_str(), O_WRONLY | O_NONBLOCK);
        if (release >= 0) close(release);
        reader.join();
    }

    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, "");
    if (c.line.empty()) {
        EXPECT_EQ(run.err.find("kinlook-export:"), std::string::npos) << run.err;
    } else {
        std::string line = c.line;
        line.replace(line.find('%'), 1, output);
        // Only the tool's one line (the toolkit may say things of its own before it).
        EXPECT_NE(run.err.find("kinlook-export: " + line + "\n"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("kinlook-export:"), run.err.rfind("kinlook-export:")) << run.err;
    }
    c.check(scratch, fromFifo);
    EXPECT_EQ(scratch.leftovers(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, ExportOutputKindTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(User::Root, User::Nobody)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == User::Root ? "_as_root" : "_as_nobody");
                         });

// Standard output onto a pipe whose reader is gone before the first byte: the tool ends quietly, by
// the pipe's signal or with status 1, also when its caller had the signal ignored, and leaves nothing behind.
TEST(ExportStandardOutput, AClosedPipeEndsTheToolQuietly) {
    for (const char* output : {"--png -", "--list", "--pdf -"}) {
        for (const bool ignoreSignal : {false, true}) {
            TempDir dir;
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            close(fds[0]);
            const std::string errFile = (dir.path() / "stderr").string();
            const fs::path scratch = dir.path() / "tmp";
            const fs::path runtime = dir.path() / "runtime";  // Qt's own, kept apart from the temporary files
            fs::create_directory(scratch);
            fs::create_directory(runtime);
            fs::permissions(runtime, fs::perms::owner_all);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                dup2(fds[1], STDOUT_FILENO);
                if (ignoreSignal) signal(SIGPIPE, SIG_IGN);
                const std::string command = std::string("exec env TMPDIR=") + scratch.string() +
                                            " XDG_RUNTIME_DIR=" + runtime.string() + " " + kLsan + " " +
                                            KINLOOK_EXPORT " " + SampleDirectory() + " " + output + " 2>" + errFile;
                execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
            close(fds[1]);
            int status = 0;
            waitpid(child, &status, 0);
            const bool quietSignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE;
            const bool failed = WIFEXITED(status) && WEXITSTATUS(status) == 1;
            EXPECT_TRUE(quietSignal || failed) << output << " status " << status;
            const auto err = ReadBytes(errFile);
            EXPECT_EQ(std::string(err.begin(), err.end()).find("kinlook-export:"), std::string::npos) << output;
            // Nothing of the tool's own is left in the temporary directory.
            EXPECT_TRUE(fs::is_empty(scratch)) << output;
        }
    }
}

// Started with standard descriptors closed, the tool must not take a database file as one of them
// and write its output into it; output meant for a closed standard output is a failure, not lost.
TEST(ExportStandardOutput, ClosedDescriptorsAtStartNeverBecomeADatabaseFile) {
    TempDir db;
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"})
        fs::copy_file(fs::path(SampleDirectory()) / name, db.path() / name);
    std::vector<std::vector<uint8_t>> before;
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) before.push_back(ReadBytes(db.path() / name));
    TempDir out;
    for (const std::string& closing : {std::string(">&-"), std::string("<&- >&-"), std::string("<&- >&- 2>&-")}) {
        for (const std::string& output : {std::string("--list"), "--png " + (out.path() / "chart.png").string()}) {
            const std::string command = std::string("sh -c 'exec env ") + kLsan + " " KINLOOK_EXPORT " \"$0\" " +
                                        output + " " + closing + "' " + db.path().string();
            const int status = std::system(command.c_str());
            const int expected = output == "--list" ? 1 : 0;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expected) << closing << " " << output;
        }
    }
    int k = 0;
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"})
        EXPECT_EQ(ReadBytes(db.path() / name), before[k++]) << name;
    EXPECT_TRUE(IsPng(ReadBytes(out.path() / "chart.png")));
}

}  // namespace
