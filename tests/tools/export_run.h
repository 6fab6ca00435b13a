// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export run as a program, and its listing split into cells.
#pragma once

#include <string>
#include <vector>

struct ExportRun {
    int status;
    std::string out;
    std::string err;
};

// Runs kinlook-export with the arguments (a shell word list) and collects its output and status.
// runner: shell words put before the program (variables, a command such as setpriv).
ExportRun Export(const std::string& arguments, const std::string& runner = "");

// The tab-separated cells of each line.
std::vector<std::vector<std::string>> Rows(const std::string& out);

// The sample database's directory.
std::string SampleDirectory();
