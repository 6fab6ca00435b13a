// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a person by name and the family of the root on the 65,535-person database with 65,535
// marriages: the first search after opening (the index read whole, then searched and the first 500
// entries made), a further keystroke on the index already read, and the family of one person.
// Beside them the floor: reading the three files whole, as cat does.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/database_index.h"
#include "data/database_pass.h"
#include "state/view_state.h"
#include "tests/fixtures/full_database.h"
#include "text/person_entry.h"

namespace {

constexpr size_t kShownEntries = 500;

void UseFullDatabase() { std::strcpy(CurrentDirectory, FullDatabaseDir().c_str()); }

size_t ShowMatches(const PERSON_INDEX& index, const std::string& query) {
    std::vector<uint16_t> positions;
    FindPersons(index, query, positions);
    size_t bytes = 0;
    for (size_t i = 0; i < positions.size() && i < kShownEntries; i++)
        bytes += GetPersonEntryText(index, index.Persons[positions[i]]).size();
    return bytes + positions.size();
}

void BM_FirstSearchAfterOpening(benchmark::State& state) {
    UseFullDatabase();
    for (auto _ : state) {
        ForgetDatabaseIndex();
        benchmark::DoNotOptimize(ShowMatches(CurrentPersonIndex(), "s"));
    }
}
BENCHMARK(BM_FirstSearchAfterOpening)->Unit(benchmark::kMillisecond);

// Each keystroke of "surname12 given3", the index already read (a pass still checks the files).
void BM_FurtherKeystroke(benchmark::State& state) {
    UseFullDatabase();
    ForgetDatabaseIndex();
    CurrentPersonIndex();
    const std::string typed = "surname12 given3";
    size_t k = 0;
    for (auto _ : state) {
        k = k % typed.size() + 1;
        benchmark::DoNotOptimize(ShowMatches(CurrentPersonIndex(), typed.substr(0, k)));
    }
}
BENCHMARK(BM_FurtherKeystroke)->Unit(benchmark::kMillisecond);

// The family of a person with the texts of its entries, as the Family dialog makes them.
size_t ShowFamily(const PERSON_INDEX& index, uint16_t rin) {
    const PERSON_FAMILY f = CurrentPersonFamily(rin);
    size_t bytes = GetPersonEntryTextOfRIN(index, f.Father).size() + GetPersonEntryTextOfRIN(index, f.Mother).size();
    for (const FAMILY_MARRIAGE& m : f.Marriages) {
        bytes += GetPersonEntryTextOfRIN(index, m.Spouse).size();
        for (uint16_t child : m.Children) bytes += GetPersonEntryTextOfRIN(index, child).size();
    }
    for (uint16_t sibling : f.Siblings) bytes += GetPersonEntryTextOfRIN(index, sibling).size();
    return bytes;
}

// The first family after opening reads the links whole; later ones only a few marriages.
void BM_FirstFamilyAfterOpening(benchmark::State& state) {
    UseFullDatabase();
    CurrentPersonIndex();
    uint16_t rin = 1;
    for (auto _ : state) {
        state.PauseTiming();  // reading the name index is the search's
        ForgetDatabaseIndex();
        const PERSON_INDEX& index = CurrentPersonIndex();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ShowFamily(index, rin));
        rin = static_cast<uint16_t>(rin % 65535 + 1);
    }
}
BENCHMARK(BM_FirstFamilyAfterOpening)->Unit(benchmark::kMillisecond);

void BM_FurtherFamily(benchmark::State& state) {
    UseFullDatabase();
    const PERSON_INDEX& index = CurrentPersonIndex();
    CurrentPersonFamily(1);
    uint16_t rin = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ShowFamily(index, rin));
        rin = static_cast<uint16_t>(rin % 65535 + 1);
    }
}
BENCHMARK(BM_FurtherFamily)->Unit(benchmark::kMillisecond);

// What the index and the links hold once read, in the allocator's bytes in use.
void BM_MemoryOfIndexAndLinks(benchmark::State& state) {
    UseFullDatabase();
    size_t added = 0;
    for (auto _ : state) {
        ForgetDatabaseIndex();
        const size_t before = mallinfo2().uordblks;
        CurrentPersonIndex();
        CurrentPersonFamily(1);
        added = mallinfo2().uordblks - before;
    }
    state.counters["added_MB"] = static_cast<double>(added) / (1 << 20);
}
BENCHMARK(BM_MemoryOfIndexAndLinks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CatFloorOfTheThreeFiles(benchmark::State& state) {
    std::vector<char> buffer(1 << 17);
    for (auto _ : state) {
        for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) {
            const int fd = open((FullDatabaseDir() / name).c_str(), O_RDONLY);
            while (read(fd, buffer.data(), buffer.size()) > 0) {}
            close(fd);
        }
    }
}
BENCHMARK(BM_CatFloorOfTheThreeFiles)->Unit(benchmark::kMillisecond);

}  // namespace

// The part of the first family that reads the links: a pass and the table of the whole database.
void BM_LinksOfTheWholeDatabase(benchmark::State& state) {
    UseFullDatabase();
    for (auto _ : state) {
        OpenDatabasePass();
        const DatabaseLinks links(fINDIV2, fMARR2);
        CloseDatabasePass();
        benchmark::DoNotOptimize(links.Parents(1));
    }
}
BENCHMARK(BM_LinksOfTheWholeDatabase)->Unit(benchmark::kMillisecond);
