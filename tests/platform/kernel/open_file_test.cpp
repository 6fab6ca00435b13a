// SPDX-License-Identifier: GPL-3.0-or-later
// OpenFile: bare names in the working directory, read only, exactly or without regard to case.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "platform/kernel/kernel.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks which names OpenFile accepts, what it writes into the OFSTRUCT, and which handles _lclose
// will close. The fixture makes a temporary directory the working directory, since OpenFile looks
// names up there, and Create puts files into it. Handles are passed straight to POSIX calls such
// as pread and fcntl, so the tests rely on an HFILE being a file descriptor. The file system must
// tell names apart by case, or two files that differ in case alone could not exist side by side.
class OpenFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(chdir(dir_.path().c_str()), 0); }
    // Leaves the temporary directory before dir_ is destroyed, which happens after TearDown, so
    // the process is not left standing in it.
    void TearDown() override {
        if (chdir("/") != 0) ADD_FAILURE();
    }
    // An absolute name replaces the directory when the paths are joined, which lets a test create
    // a file further down by its full path.
    void Create(const char* name, const std::string& content) {
        WriteBytes(dir_.path() / name, std::vector<uint8_t>(content.begin(), content.end()));
    }
    // Reads at offset 0 without moving the file position, up to 64 bytes. A failed read and an
    // empty file both give an empty string.
    std::string ReadAll(HFILE file) {
        char buffer[64] = {};
        const ssize_t n = pread(file, buffer, sizeof buffer, 0);
        return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
    }

    TempDir dir_;
    OFSTRUCT of_{};
};

TEST_F(OpenFileTest, OpensTheExactNameReadOnly) {
    Create("INDIV2.DAT", "exact");
    // The second file differs in case alone, so reading "exact" below shows that an exact match
    // wins over one found without regard to case.
    Create("indiv2.dat", "lower");
    const HFILE file = OpenFile("INDIV2.DAT", &of_, OF_READ);
    ASSERT_GE(file, 0);
    EXPECT_EQ(ReadAll(file), "exact");
    EXPECT_EQ(write(file, "x", 1), -1);  // not writable
    EXPECT_TRUE(fcntl(file, F_GETFD) & FD_CLOEXEC);
    EXPECT_EQ(of_.nErrCode, 0);
    EXPECT_EQ(std::string(of_.szPathName), (dir_.path() / "INDIV2.DAT").string());
    EXPECT_EQ(_lclose(file), 0);
}

TEST_F(OpenFileTest, FindsTheNameWithoutRegardToCase) {
    Create("Marr2.Dat", "mixed");
    const HFILE file = OpenFile("MARR2.DAT", &of_, OF_READ);
    ASSERT_GE(file, 0);
    EXPECT_EQ(ReadAll(file), "mixed");
    // The record holds the name as it is spelt on disk, not as the caller wrote it.
    EXPECT_EQ(std::string(of_.szPathName), (dir_.path() / "Marr2.Dat").string());
    _lclose(file);
}

TEST_F(OpenFileTest, RefusesWhatIsNotABareNameOfARegularFileForReading) {
    Create("NAME2.DAT", "text");
    std::filesystem::create_directory(dir_.path() / "sub");
    // This file does exist, so the refusal of its path below is due to the directory part and not
    // to a missing file.
    Create("sub/NAME2.DAT", "deeper");
    std::filesystem::create_directory(dir_.path() / "INDIV2.DAT");
    ASSERT_EQ(mkfifo("MARR2.DAT", 0644), 0);

    EXPECT_EQ(OpenFile("MISSING.DAT", &of_, OF_READ), -1);
    EXPECT_EQ(of_.nErrCode, 2);
    EXPECT_EQ(OpenFile("sub/NAME2.DAT", &of_, OF_READ), -1);
    EXPECT_EQ(OpenFile("", &of_, OF_READ), -1);
    EXPECT_EQ(OpenFile("INDIV2.DAT", &of_, OF_READ), -1);  // a directory
    const auto start = std::chrono::steady_clock::now();
    // A plain blocking open of a FIFO for reading waits for a writer, and none ever comes here.
    EXPECT_EQ(OpenFile("MARR2.DAT", &of_, OF_READ), -1);  // a FIFO: refused, not waited on
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    for (UINT mode : {0x0001, 0x0002, 0x1000, 0x1002}) {  // write, read-write, create
        EXPECT_EQ(OpenFile("NAME2.DAT", &of_, mode), -1) << mode;
        EXPECT_EQ(OpenFile("NEW.DAT", &of_, mode), -1) << mode;
    }
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "NEW.DAT"));
    // The four bytes of "text" are still there, so no refused mode cut the file to nothing on its
    // way to failing.
    EXPECT_EQ(ReadBytes(dir_.path() / "NAME2.DAT").size(), 4u);
}

TEST_F(OpenFileTest, CutsALongPathToTheRecord) {
    std::filesystem::path deep = dir_.path();
    // Six names of 40 characters and their separators add 246 characters to the temporary path.
    for (int i = 0; i < 6; i++) deep /= std::string(40, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    ASSERT_EQ(chdir(deep.c_str()), 0);
    Create((deep / "NAME2.DAT").c_str(), "x");
    // Fills the record with non-zero bytes, so the terminator that strlen finds must have been
    // written by OpenFile.
    std::memset(&of_, 0x7F, sizeof of_);
    const HFILE file = OpenFile("NAME2.DAT", &of_, OF_READ);
    ASSERT_GE(file, 0);
    EXPECT_EQ(std::strlen(of_.szPathName), sizeof of_.szPathName - 1);
    EXPECT_EQ(std::string(of_.szPathName), (deep / "NAME2.DAT").string().substr(0, sizeof of_.szPathName - 1));
    _lclose(file);
}

TEST_F(OpenFileTest, ClosesOnlyHandlesItOpened) {
    const int foreign = open("/dev/null", O_RDONLY);
    ASSERT_GE(foreign, 0);
    EXPECT_EQ(_lclose(static_cast<HFILE>(foreign)), -1);
    EXPECT_NE(fcntl(foreign, F_GETFD), -1);  // still open
    close(foreign);

    Create("NAME2.DAT", "x");
    const HFILE file = OpenFile("NAME2.DAT", nullptr, OF_READ);
    ASSERT_GE(file, 0);
    EXPECT_EQ(_lclose(file), 0);
    // Closing took the handle off the books, so a second close fails instead of reaching whatever
    // descriptor might get that number next.
    EXPECT_EQ(_lclose(file), -1);
    EXPECT_EQ(_lclose(-1), -1);
}

}  // namespace
