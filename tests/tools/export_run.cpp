// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/tools/export_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "tests/support/temp_dir.h"

// Runs one shell command and reads its standard output through a pipe to the end before taking the
// exit status. Standard error goes to a file in a temporary folder, since the pipe carries one
// stream, and is read back afterwards. Arguments reach the shell unquoted, so callers quote what
// needs it; Rows cuts a listing into cells.
ExportRun Export(const std::string& arguments, const std::string& runner) {
    TempDir dir;
    const std::string errFile = (dir.path() / "stderr").string();
    // Under LeakSanitizer the tool's system libraries keep allocations to the end, which are no leak of its own.
    const std::string command = "LSAN_OPTIONS=print_suppressions=0:suppressions=" KINLOOK_EXPORT_LSAN_SUPPRESSIONS " " +
                                runner + " " KINLOOK_EXPORT " " + arguments + " 2>" + errFile;
    ExportRun run{};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "", "popen failed"};
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    // A tool killed by a signal has no exit status and counts as -1.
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
        // What follows the last tab is a cell even when empty: "a\t" gives "a" and "".
        cells.push_back(line.substr(start));
        rows.push_back(cells);
    }
    return rows;
}

std::string SampleDirectory() { return KINLOOK_SOURCE_DIR "/examples/sample"; }
