// SPDX-License-Identifier: GPL-3.0-or-later
// The buffered stream: bytes exactly as in the file, at any position, and nothing past its end.
#include "data/record_stream.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <numeric>

#include "platform/kernel/kernel.h"
#include "tests/support/temp_dir.h"

namespace {

class RecordStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        bytes_.resize(5000);
        std::iota(bytes_.begin(), bytes_.end(), 0);  // every value, with \r, \n, 0x1A and 0
        WriteBytes(dir_.path() / "DATA.DAT", bytes_);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        OFSTRUCT of;
        stream_ = OpenRecordStream(OpenFile("DATA.DAT", &of, OF_READ));
        ASSERT_NE(stream_, nullptr);
    }
    void TearDown() override {
        CloseRecordStream(stream_);
        if (chdir("/") != 0) ADD_FAILURE();
    }
    std::vector<uint8_t> Read(uint32_t position, uint16_t count, bool& complete) {
        std::vector<uint8_t> out(count, 0xCC);
        complete = ReadRecordBytes(stream_, position, out.data(), count);
        return out;
    }
    std::vector<uint8_t> Expected(uint32_t position, uint16_t count) {
        return {bytes_.begin() + position, bytes_.begin() + position + count};
    }

    TempDir dir_;
    std::vector<uint8_t> bytes_;
    RECORD_STREAM* stream_ = nullptr;
};

TEST_F(RecordStreamTest, ReadsTheFilesBytesAtAnyPositionInAnyOrder) {
    // Forward within a window, backwards, across window edges, far away and back.
    const std::pair<uint32_t, uint16_t> reads[] = {{0, 2},    {2, 16},   {11, 3},   {78, 2},    {1, 2},
                                                   {500, 16}, {510, 16}, {1023, 3}, {4990, 10}, {3, 3}};
    for (const auto& [position, count] : reads) {
        bool complete = false;
        EXPECT_EQ(Read(position, count, complete), Expected(position, count)) << position;
        EXPECT_TRUE(complete) << position;
    }
}

TEST_F(RecordStreamTest, NothingPastTheEndOfTheFile) {
    bool complete = true;
    Read(4998, 3, complete);
    EXPECT_FALSE(complete);
    Read(5000, 1, complete);
    EXPECT_FALSE(complete);
    Read(0xFFFFFFF0u, 16, complete);
    EXPECT_FALSE(complete);
    EXPECT_EQ(Read(4997, 3, complete), Expected(4997, 3));
    EXPECT_TRUE(complete);
}

TEST_F(RecordStreamTest, SeesTheFileAsItIsWhenOpened) {
    bool complete = false;
    Read(0, 4, complete);
    // A change on disk is seen by a new stream, as a new pass opens one.
    bytes_[1] = 0xAB;
    WriteBytes(dir_.path() / "DATA.DAT", bytes_);
    CloseRecordStream(stream_);
    OFSTRUCT of;
    stream_ = OpenRecordStream(OpenFile("DATA.DAT", &of, OF_READ));
    EXPECT_EQ(Read(0, 4, complete), Expected(0, 4));
}

// A scan that reads some fields of each record and skips the others: the bytes stay the file's
// across every window edge, also when a skip starts past the end of the window read before.
TEST(RecordStream, AScanSkippingBytesOfEachRecordReadsTheFilesBytes) {
    TempDir dir;
    std::vector<uint8_t> bytes(300000);
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    WriteBytes(dir.path() / "DATA.DAT", bytes);
    for (const uint32_t recordSize : {92u, 28u, 513u, 2000u}) {
        const int fd = open((dir.path() / "DATA.DAT").c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        RECORD_STREAM* stream = OpenRecordStream(fd);
        for (uint32_t record = 0; (record + 1) * recordSize <= bytes.size(); record++) {
            for (const uint32_t field : {0u, 2u, 11u, recordSize / 2, recordSize - 2}) {
                const uint32_t position = record * recordSize + field;
                BYTE got[2] = {0, 0};
                ASSERT_TRUE(ReadRecordBytes(stream, position, got, 2)) << recordSize << " " << position;
                ASSERT_EQ(got[0], bytes[position]) << recordSize << " " << position;
                ASSERT_EQ(got[1], bytes[position + 1]) << recordSize << " " << position;
            }
        }
        CloseRecordStream(stream);
    }
}

TEST(RecordStream, NoStreamForAFailedOpen) {
    EXPECT_EQ(OpenRecordStream(-1), nullptr);
    BYTE b[2] = {7, 7};
    EXPECT_FALSE(ReadRecordBytes(nullptr, 0, b, 2));
    CloseRecordStream(nullptr);
}

}  // namespace
