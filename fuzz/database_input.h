// SPDX-License-Identifier: GPL-3.0-or-later
// One fuzz input of the database target: three database files and what to show of them.
//
//   byte 0       flags (kLeaveOut*, kLowerCaseNames, kTitlesOff, kAutoGenerations)
//   byte 1       generations: 2 + byte % 5
//   bytes 2-3    root RIN, little-endian
//   bytes 4-5    client width, bytes 6-7 client height, little-endian, each % 2048; bytes 4-5 as a
//                signed number are also the width of the display pass
//   bytes 8-9    length of INDIV2.DAT, bytes 10-11 length of MARR2.DAT, little-endian (cut to what follows)
//   the rest     INDIV2.DAT, then MARR2.DAT, then NAME2.DAT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

enum DatabaseFile { kIndiv = 0, kMarr = 1, kName = 2 };

constexpr uint8_t kLeaveOutIndiv = 1 << 0;
constexpr uint8_t kLeaveOutMarr = 1 << 1;
constexpr uint8_t kLeaveOutName = 1 << 2;
constexpr uint8_t kLowerCaseNames = 1 << 3;
constexpr uint8_t kTitlesOff = 1 << 4;
constexpr uint8_t kAutoGenerations = 1 << 5;

constexpr size_t kHeaderSize = 12;
constexpr int kLargestClient = 2048;

struct DatabaseInput {
    uint8_t flags = 0;
    int generations = 4;
    uint16_t root = 1;
    int width = 640;
    int height = 400;
    int16_t displayWidth = 640;
    std::array<std::vector<uint8_t>, 3> files;  // indexed by DatabaseFile

    bool present(DatabaseFile file) const { return (flags & (kLeaveOutIndiv << file)) == 0; }
};

// Inputs shorter than the header are not used.
std::optional<DatabaseInput> DecodeDatabaseInput(const uint8_t* data, size_t size);
// The inverse, for seeds; files longer than 65,535 bytes are cut.
std::vector<uint8_t> EncodeDatabaseInput(const DatabaseInput& input);

// The names the viewer opens, as the input asks them written.
std::string FileName(DatabaseFile file, bool lowerCase);

// Writes the files the input holds into dir under the names it asks for, and removes the others.
void WriteDatabaseFiles(const DatabaseInput& input, const std::filesystem::path& dir);

// Reads the three files of dir, under their upper-case names, into the input's files.
void ReadDatabaseFiles(const std::filesystem::path& dir, DatabaseInput& input);

}  // namespace fuzz
