// SPDX-License-Identifier: GPL-3.0-or-later
// UPDATETAFEL filling all 63 slots of six generations on a 65,535-person database, beside a
// baseline that makes the same positioned reads (one pread per field) and nothing else.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "data/pedigree_table.h"
#include "state/view_state.h"
#include "tests/fixtures/full_database.h"

namespace {

// A different root each run, the same sequence for both benchmarks.
uint16_t NextRoot(uint32_t& run) { return static_cast<uint16_t>(1 + (run++ * 7919u) % 65535u); }

void BM_UpdateTafelSixGenerations(benchmark::State& state) {
    std::strcpy(CurrentDirectory, FullDatabaseDir().c_str());
    // Six generations are 1 + 2 + 4 + 8 + 16 + 32 = 63 slots.
    iMaxShownTafel = 63;
    uint32_t run = 0;
    for (auto _ : state) {
        EmptyTafel();
        UPDATETAFEL(NextRoot(run));
        benchmark::DoNotOptimize(TafelIndividual[63].RIN);
    }
    if (TafelIndividual[63].RIN == 0) state.SkipWithError("slot 63 was not filled");
}
BENCHMARK(BM_UpdateTafelSixGenerations);

// The reads of one fill, each field by its own pread into a local buffer.
struct BareFiles {
    int indiv, marr, name;
};

// Reads a little-endian word: bytes 34 12 (hex) give 0x1234. A short or failed read gives 0, which
// the callers take as no entry, so that branch ends there.
uint16_t Word(int fd, uint32_t position) {
    uint8_t b[2] = {0, 0};
    if (pread(fd, b, 2, position) != 2) return 0;
    return static_cast<uint16_t>(b[0] | b[1] << 8);
}
void Date(int fd, uint32_t position, uint8_t* sink) {
    if (pread(fd, sink, 3, position) != 3) sink[0] = 0;
}
// Index 0 means no name and costs no read. Records are 21 bytes long, and 16 are read from the
// third byte on: index 3 reads at 65.
void Name(const BareFiles& f, uint16_t index, uint8_t* sink) {
    if (index != 0 && pread(f.name, sink, 16, index * 21u + 2) != 16) sink[0] = 0;
}
// Four name indexes lie side by side, so a full place costs eight reads: a word and a name for
// each.
void Place(const BareFiles& f, int fd, uint32_t position, uint8_t* sink) {
    for (uint32_t k = 0; k < 4; k++) Name(f, Word(fd, position + 2 * k), sink);
}

// Slots are numbered as in a binary heap: the parents of slot n are 2n and 2n + 1. Slots 12 and 13
// both start from slot 6, which is already filled because i / 2 is less than i.
void BareFill(const BareFiles& f, uint16_t root, uint16_t rins[64], uint8_t* sink) {
    for (int i = 1; i <= 63; i++) {
        uint16_t r = root;
        if (i > 1) {
            const uint16_t child = rins[i / 2];
            r = 0;
            if (child != 0) {
                const uint16_t mrin = Word(f.indiv, child * 92u + 78);
                if (mrin != 0 && i % 2) r = Word(f.marr, mrin * 28u + 2);
                // The odd slot takes the second word of the marriage record, the even one the
                // first. Date and place are read with the even slot only, so once per couple.
                if (mrin != 0 && i % 2 == 0) {
                    r = Word(f.marr, mrin * 28u);
                    Date(f.marr, mrin * 28u + 6, sink);
                    Place(f, f.marr, mrin * 28u + 10, sink);
                }
            }
        }
        // Stored even when 0: the slots above then find no child and stay empty, and no value from
        // the previous root is left in the reused array.
        rins[i] = r;
        if (r == 0) continue;
        const uint32_t at = r * 92u;
        // With all its names present, a person costs 22 reads here: four for the two names, then
        // nine for each date and place.
        Name(f, Word(f.indiv, at + 0), sink);
        Name(f, Word(f.indiv, at + 2), sink);
        Date(f.indiv, at + 11, sink);
        Place(f, f.indiv, at + 15, sink);
        Date(f.indiv, at + 35, sink);
        Place(f, f.indiv, at + 39, sink);
    }
}

void BM_BarePreadBaseline(benchmark::State& state) {
    const std::filesystem::path& dir = FullDatabaseDir();
    const BareFiles f{open((dir / "INDIV2.DAT").c_str(), O_RDONLY), open((dir / "MARR2.DAT").c_str(), O_RDONLY),
                      open((dir / "NAME2.DAT").c_str(), O_RDONLY)};
    uint16_t rins[64] = {};
    uint8_t sink[16] = {};
    uint32_t run = 0;
    for (auto _ : state) {
        BareFill(f, NextRoot(run), rins, sink);
        benchmark::DoNotOptimize(sink);
        benchmark::DoNotOptimize(rins[63]);
    }
    if (rins[63] == 0) state.SkipWithError("slot 63 was not filled");
    close(f.indiv);
    close(f.marr);
    close(f.name);
}
BENCHMARK(BM_BarePreadBaseline);

}  // namespace
