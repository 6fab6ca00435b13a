// kinlook-export run as a program: its listing of the sample database and its error lines.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "tests/data/temp_dir.h"

namespace {

struct ExportRun {
    int status;
    std::string out;
    std::string err;
};

ExportRun Export(const std::string& arguments) {
    TempDir dir;
    const std::string errFile = (dir.path() / "stderr").string();
    const std::string command = std::string(KINLOOK_EXPORT) + " " + arguments + " 2>" + errFile;
    ExportRun run{};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto err = ReadBytes(errFile);
    run.err.assign(err.begin(), err.end());
    return run;
}

std::vector<std::vector<std::string>> Rows(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(line.substr(start, tab - start));
        cells.push_back(line.substr(start));
        rows.push_back(cells);
    }
    return rows;
}

const std::string kSample = KINLOOK_SOURCE_DIR "/examples/sample";

TEST(ExportTool, ListsTheSampleDatabase) {
    const ExportRun run = Export(kSample + " --list");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto rows = Rows(run.out);
    ASSERT_EQ(rows.size(), 16u);  // the header and slots 1 to 15
    EXPECT_EQ(rows[0], (std::vector<std::string>{"slot", "RIN", "surname", "given", "birth date", "birth place",
                                                 "death date", "death place", "marriage date", "marriage place"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "1", "Quellenbrockart", "Friedericke", "24.8.1968.2",
                                                 "Lake Minnewaska | Sheboygan County | Wisconsin | USA", "0.0.0.0",
                                                 " |  |  | ", "", ""}));
    // The father's line carries his parents' marriage, a status code for its date.
    EXPECT_EQ(rows[2][1], "101");
    EXPECT_EQ(rows[2][8], "0.15.0.2");
    EXPECT_EQ(rows[2][9], "Lake Minnewaska | Sheboygan County | Wisconsin | USA");
    EXPECT_EQ(rows[3][8], "");
    EXPECT_EQ(rows[4][4], "14.7.0.2");  // a birth without a year
    EXPECT_EQ(rows[7][2], "Gr\xFCnhofer");  // bytes as stored
    for (const auto& row : rows) EXPECT_EQ(row.size(), 10u);
}

TEST(ExportTool, RootAndGenerations) {
    const ExportRun run = Export(kSample + " --root 86 --generations=2 --list");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Rows(run.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1][1], "86");
    EXPECT_EQ(rows[1][2], "Hinterbergmoser");
    EXPECT_EQ(rows[2][1], "14");  // slot 10 of RIN 1's chart is slot 2 of RIN 86's
}

TEST(ExportTool, ADirectoryWithoutADatabaseListsEmptySlots) {
    TempDir empty;
    const ExportRun run = Export(empty.path().string() + " --list --generations 2");
    ASSERT_EQ(run.status, 0);
    // The root keeps its RIN with nothing read for it; its parents are not found.
    const auto rows = Rows(run.out);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "1", "", "", "0.0.0.0", " |  |  | ", "0.0.0.0", " |  |  | ", "", ""}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"2", "0", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[3][1], "0");
}

struct BadCall {
    const char* arguments;
    const char* line;
};
void PrintTo(const BadCall& c, std::ostream* os) { *os << c.arguments; }

class ExportErrorTest : public ::testing::TestWithParam<BadCall> {};

TEST_P(ExportErrorTest, OneClearLineAndAFailingStatus) {
    const std::string arguments = GetParam().arguments;
    const ExportRun run = Export(arguments.find("DIR") == 0 ? kSample + arguments.substr(3) : arguments);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("kinlook-export: ") + GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExportErrorTest,
    ::testing::Values(BadCall{"/no/such/dir --list", "no such directory: \"/no/such/dir\""},
                      BadCall{"DIR --list --generations 7", "--generations takes 2 to 6, not \"7\""},
                      BadCall{"DIR --list --generations 1", "--generations takes 2 to 6, not \"1\""},
                      BadCall{"DIR --list --root 0", "--root takes a RIN from 1 to 65535, not \"0\""},
                      BadCall{"DIR --list --root 65536", "--root takes a RIN from 1 to 65535, not \"65536\""},
                      BadCall{"DIR --list --root 12x", "--root takes a RIN from 1 to 65535, not \"12x\""},
                      BadCall{"DIR --list --root", "--root needs a value"},
                      BadCall{"DIR --list --colour", "unknown option \"--colour\" (see --help)"},
                      BadCall{"DIR --list=yes", "--list takes no value"},
                      BadCall{"DIR", "no output chosen: give --list (see --help)"},
                      BadCall{"--list", "no database directory given (see --help)"},
                      BadCall{"DIR /tmp --list", "more than one directory given: \"/tmp\""}));

TEST(ExportTool, HelpPrintsUsage) {
    const ExportRun run = Export("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: kinlook-export DIR", 0), 0u);
}

}  // namespace
