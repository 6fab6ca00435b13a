// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/name_fold.h"

#include <array>
#include <cstring>

namespace {

// Reduces Windows-1252 text to lower-case letters, digits and blanks, using range tests for ASCII
// and a table computed at compile time for the upper half. FoldedWordBegins then searches such
// folded text, relying on the blank as the only separator. Both work by length, and FoldName
// writes no terminating zero.
struct FOLD {
    char first;
    char second;  // 0 when the byte folds to one letter
};

// Folds of the bytes 128 to 255 that are letters in Windows-1252; all others are blanks.
constexpr std::array<FOLD, 128> HighFolds() {
    std::array<FOLD, 128> f{};
    for (auto& e : f) e = {' ', 0};
    const auto set = [&f](unsigned byte, char first, char second = 0) { f[byte - 128] = {first, second}; };
    set(0x83, 'f');
    set(0x8A, 's');
    set(0x8C, 'o', 'e');
    set(0x8E, 'z');
    set(0x9A, 's');
    set(0x9C, 'o', 'e');
    set(0x9E, 'z');
    set(0x9F, 'y');
    // One offset serves both cases: 17 gives 0xD1 and 0xF1, both n. Offsets 23 and 31 are left
    // out: 23 is the multiplication or division sign, which stays blank, and 31 differs between
    // the halves, so it is set after the loop.
    for (unsigned base : {0xC0u, 0xE0u}) {  // capitals, then small letters, in the same order
        for (unsigned b = 0; b < 6; b++) set(base + b, 'a');
        set(base + 6, 'a', 'e');
        set(base + 7, 'c');
        for (unsigned b = 8; b < 12; b++) set(base + b, 'e');
        for (unsigned b = 12; b < 16; b++) set(base + b, 'i');
        set(base + 16, 'd');
        set(base + 17, 'n');
        for (unsigned b = 18; b < 23; b++) set(base + b, 'o');
        set(base + 24, 'o');
        for (unsigned b = 25; b < 29; b++) set(base + b, 'u');
        set(base + 29, 'y');
        set(base + 30, 't', 'h');
    }
    set(0xDF, 's', 's');
    set(0xFF, 'y');
    return f;
}

constexpr std::array<FOLD, 128> kHighFolds = HighFolds();

}  // namespace

size_t FoldName(const char* text, size_t length, char* folded) {
    size_t n = 0;
    for (size_t i = 0; i < length; i++) {
        // Where plain char is signed, bytes from 128 up would be negative and miss the table
        // branch without this cast.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            folded[n++] = static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            folded[n++] = static_cast<char>(c);
        } else if (c >= 128) {
            const FOLD& f = kHighFolds[c - 128];
            folded[n++] = f.first;
            if (f.second != 0) folded[n++] = f.second;
        } else {
            folded[n++] = ' ';
        }
    }
    return n;
}

bool FoldedWordBegins(const char* folded, size_t length, const char* word, size_t wordLength) {
    // Written as a sum because length - wordLength would wrap around for a word longer than the
    // text.
    for (size_t i = 0; i + wordLength <= length; i++) {
        // In "anna maria" the word "mar" matches at index 5, after the blank, but "ari" does not
        // match.
        const bool startsWord = i == 0 || folded[i - 1] == ' ';
        if (startsWord && std::memcmp(folded + i, word, wordLength) == 0) return true;
    }
    return false;
}
