// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's command line, once Qt has taken its own options (-display, -platform, -style, ...):
//   kinlook [--help] [--version] [--] [DIRECTORY | DIRECTORY/INDIV2.DAT]
#pragma once

#include <string>

enum class COMMAND_ACTION {
    Run,         // start, with the database of `directory` open when it is not empty
    Help,        // print szUsage on standard output and end with 0
    Version,     // print the name and version on standard output and end with 0
    UsageError,  // print `error` and szUsageHint on standard error and end with 2
};

struct COMMAND_LINE {
    COMMAND_ACTION action = COMMAND_ACTION::Run;
    std::string directory;  // the directory to open, as given (a database file stands for its directory)
    std::string error;      // one line, for UsageError
};

extern const char szUsage[];
extern const char szUsageHint[];
extern const char szVersionLine[];

// argv[0] is the program; the other arguments are read in order. "--help" and "--version" win over
// everything before "--", so that they work without a display, before Qt reads the line.
COMMAND_LINE ParseCommandLine(int argc, const char* const* argv);

// The directory an argument names: a regular file named INDIV2.DAT in any case stands for the
// directory that holds it; anything else is the directory itself.
std::string DirectoryOfArgument(const char* path);
