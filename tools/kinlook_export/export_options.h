// The command line of kinlook-export. Each option is one row of a table in export_options.cpp:
// a new output or setting is a new field here and a new row there.
#pragma once

#include <cstdint>
#include <string>

struct ExportOptions {
    std::string directory;
    uint16_t root = 1;
    int16_t generations = 4;
    bool list = false;
    bool help = false;
};

struct ParsedArguments {
    ExportOptions options;
    std::string error;  // one line for standard error; empty when the arguments are good
};

ParsedArguments ParseExportArguments(int argc, const char* const* argv);
// True when the options ask for some output.
bool HasOutput(const ExportOptions& options);
const char* ExportUsage();
