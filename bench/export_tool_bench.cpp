// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export as a process on the 65,535-person database: the whole database as GEDCOM and one
// chart as a PNG image, beside the listing of one chart. Wall time per run, and the tool's peak resident memory
// (peak_rss_mb).
//
// The tool is started through export_tool_peak_of, which reports its peak. KINLOOK_EXPORT=PATH in the
// environment measures another build's tool, for runs that take turns with this build's.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/full_database.h"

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

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
