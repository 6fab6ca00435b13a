// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/database_input.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fuzz {
namespace {

// Converts between one flat fuzz input and three database files with their view settings, and
// moves those files to and from a directory. Decoding reads a fixed header and cuts the bytes
// after it by two stored lengths; encoding writes the same layout back, so both must keep the same
// field order. Writing and reading take their names from FileName.
uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void PutWord(std::vector<uint8_t>& out, size_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

std::optional<DatabaseInput> DecodeDatabaseInput(const uint8_t* data, size_t size) {
    if (size < kHeaderSize) return std::nullopt;
    DatabaseInput input;
    input.flags = data[0];
    // The remainder keeps the count within 2 to 6: a byte of 7 gives 2 + 7 % 5 = 4.
    input.generations = 2 + data[1] % 5;
    input.root = Word(data + 2);
    input.width = Word(data + 4) % kLargestClient;
    // The same two bytes serve twice: 0xFFFF gives a client width of 2047 but a display width of
    // -1.
    input.displayWidth = static_cast<int16_t>(Word(data + 4));
    input.height = Word(data + 6) % kLargestClient;
    const uint8_t* rest = data + kHeaderSize;
    size_t left = size - kHeaderSize;
    const size_t lengths[2] = {Word(data + 8), Word(data + 10)};
    for (int file = kIndiv; file <= kMarr; ++file) {
        // A stored length may exceed what is left: with 10 bytes left, lengths of 8 and 5 give
        // files of 8 and 2 bytes and an empty NAME2.DAT.
        const size_t length = std::min(lengths[file], left);
        input.files[file].assign(rest, rest + length);
        rest += length;
        left -= length;
    }
    input.files[kName].assign(rest, rest + left);
    return input;
}

std::vector<uint8_t> EncodeDatabaseInput(const DatabaseInput& input) {
    // Only generations from 2 to 6 come back unchanged from decoding.
    std::vector<uint8_t> out{input.flags, static_cast<uint8_t>(input.generations - 2)};
    PutWord(out, input.root);
    PutWord(out, static_cast<size_t>(input.width));
    PutWord(out, static_cast<size_t>(input.height));
    // The length field has 16 bits, and the same cut length bounds the copy below, so header and
    // contents agree. NAME2.DAT has no length because it runs to the end.
    const size_t indivLength = std::min<size_t>(input.files[kIndiv].size(), 0xFFFF);
    const size_t marrLength = std::min<size_t>(input.files[kMarr].size(), 0xFFFF);
    PutWord(out, indivLength);
    PutWord(out, marrLength);
    out.insert(out.end(), input.files[kIndiv].begin(), input.files[kIndiv].begin() + static_cast<long>(indivLength));
    out.insert(out.end(), input.files[kMarr].begin(), input.files[kMarr].begin() + static_cast<long>(marrLength));
    out.insert(out.end(), input.files[kName].begin(), input.files[kName].end());
    return out;
}

std::string FileName(DatabaseFile file, bool lowerCase) {
    static const char* const kUpper[3] = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"};
    static const char* const kLower[3] = {"indiv2.dat", "marr2.dat", "name2.dat"};
    return lowerCase ? kLower[file] : kUpper[file];
}

void WriteDatabaseFiles(const DatabaseInput& input, const std::filesystem::path& dir) {
    for (int f = kIndiv; f <= kName; ++f) {
        const auto file = static_cast<DatabaseFile>(f);
        // Both spellings go first, so that no file of an earlier input remains when this one
        // leaves it out or spells it differently.
        for (bool lower : {false, true}) std::filesystem::remove(dir / FileName(file, lower));
        if (!input.present(file)) continue;
        std::ofstream out(dir / FileName(file, (input.flags & kLowerCaseNames) != 0), std::ios::binary);
        out.write(reinterpret_cast<const char*>(input.files[f].data()),
                  static_cast<std::streamsize>(input.files[f].size()));
    }
}

void ReadDatabaseFiles(const std::filesystem::path& dir, DatabaseInput& input) {
    for (int f = kIndiv; f <= kName; ++f) {
        std::ifstream in(dir / FileName(static_cast<DatabaseFile>(f), false), std::ios::binary);
        // A file that cannot be opened leaves an empty vector in place of the earlier contents.
        input.files[f].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
}

}  // namespace fuzz
