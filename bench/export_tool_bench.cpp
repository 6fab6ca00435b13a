// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export as a process on the 65,535-person database: the whole database as GEDCOM and one
// chart as a PNG image, beside the listing of one chart; and the web site of a 2,157-person database
// and of the 65,535-person one. Wall time per run, and the tool's peak resident memory (peak_rss_mb;
// for the site, its largest process's).
//
// The tool is started through export_tool_peak_of, which reports its peak. KINLOOK_EXPORT=PATH in the
// environment measures another build's tool, for runs that take turns with this build's.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fixtures/full_database.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture/full_pedigree.h"

extern char** environ;

namespace {

// The tool measured: this build's, or the one the environment names.
const char* ExportTool() {
    const char* named = std::getenv("KINLOOK_EXPORT");
    return named != nullptr && *named != '\0' ? named : KINLOOK_EXPORT;
}

// Runs the tool with its standard output on outFile; false when it did not exit with 0.
bool RunExport(const std::vector<std::string>& arguments, const std::string& outFile, double& seconds, long& peakKb) {
    std::vector<std::string> words{KINLOOK_EXPORT_PEAK_OF, outFile, ExportTool()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int report[2];
    if (pipe(report) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], 1);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(report[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peakKb = std::atol(text.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The output is what the tool writes to its standard output, or with a written file, that file.
void RunAndReport(benchmark::State& state, const std::vector<std::string>& settings, const char* written = nullptr) {
    const std::filesystem::path& database = FullDatabaseDir();
    const std::string stdoutFile = database.string() + ".out";
    const std::string out = written != nullptr ? database.string() + written : stdoutFile;
    std::vector<std::string> arguments{database.string()};
    arguments.insert(arguments.end(), settings.begin(), settings.end());
    if (written != nullptr) arguments.push_back(out);
    long peakKb = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (!RunExport(arguments, stdoutFile, seconds, peakKb)) {
            state.SkipWithError("kinlook-export failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::error_code ignored;
    state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["output_mb"] = static_cast<double>(std::filesystem::file_size(out, ignored)) / (1024.0 * 1024.0);
    std::filesystem::remove(out, ignored);
    std::filesystem::remove(stdoutFile, ignored);
}

void BM_GedcomOfTheFullDatabase(benchmark::State& state) { RunAndReport(state, {"--gedcom", "-"}); }
BENCHMARK(BM_GedcomOfTheFullDatabase)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ListOfOneChart(benchmark::State& state) {
    RunAndReport(state, {"--root", "40000", "--generations", "6", "--list"});
}
BENCHMARK(BM_ListOfOneChart)->UseManualTime()->Unit(benchmark::kMillisecond);

// The chart the viewer paints at 1920 x 1080, six generations, as a PNG image.
void BM_PngOfOneChart(benchmark::State& state) {
    RunAndReport(state, {"--root", "40000", "--generations", "6", "--size", "1920x1080", "--png"}, ".png");
}
BENCHMARK(BM_PngOfOneChart)->UseManualTime()->Unit(benchmark::kMillisecond);

// The web site of the database, into a new folder each run. Also the site's size and its largest page
// (largest_page_kb).
void RunSite(benchmark::State& state, const std::filesystem::path& database) {
    const std::filesystem::path site = database.string() + ".site";
    const std::string stdoutFile = database.string() + ".out";
    long peakKb = 0;
    std::error_code ignored;
    for (auto _ : state) {
        std::filesystem::remove_all(site, ignored);
        double seconds = 0;
        if (!RunExport({database.string(), "--site", site.string()}, stdoutFile, seconds, peakKb)) {
            state.SkipWithError("kinlook-export failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    uintmax_t total = 0, largest = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(site, ignored)) {
        if (!entry.is_regular_file()) continue;
        total += entry.file_size();
        if (entry.path().parent_path().filename() == "p") largest = std::max(largest, entry.file_size());
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["output_mb"] = static_cast<double>(total) / (1024.0 * 1024.0);
    state.counters["largest_page_kb"] = static_cast<double>(largest) / 1024.0;
    std::filesystem::remove_all(site, ignored);
    std::filesystem::remove(stdoutFile, ignored);
}

void BM_SiteOfAFamilysDatabase(benchmark::State& state) {
    static const TempDir database;
    static const bool written = (fixture::WriteDatabase(fixture::FullPedigree(2157), database.path()), true);
    (void)written;
    RunSite(state, database.path());
}
BENCHMARK(BM_SiteOfAFamilysDatabase)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SiteOfTheFullDatabase(benchmark::State& state) { RunSite(state, FullDatabaseDir()); }
BENCHMARK(BM_SiteOfTheFullDatabase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
