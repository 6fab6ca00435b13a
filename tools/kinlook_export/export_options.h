// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of kinlook-export. Each option is one row of a table in export_options.cpp:
// a new output or setting is a new field here and a new row there.
#pragma once

#include <cstdint>
#include <string>

#include "tools/common/output_file.h"

enum class ExportOutput { None, List, Png, Pdf, Gedcom, Svg, Find, Site };

struct ExportOptions {
    std::string directory;
    uint16_t root = 1;
    int16_t generations = 4;
    bool autoGenerations = false;  // the count the viewer's automatic mode chooses for the size
    int16_t width = -1;            // the listing's fitting width; -1: unfitted
    ExportOutput output = ExportOutput::None;
    std::string outputFile;  // of --png, --svg, --pdf and --gedcom, and the folder of --site, as given
    std::string findText;    // of --find: the words of the names looked for
    OutputFile destination;  // where the output goes: standard output for --list; set before the database is read
    int clientWidth = 1024;
    int clientHeight = 768;
    double scale = 1.0;
    bool help = false;
    bool version = false;
};

struct ParsedArguments {
    ExportOptions options;
    std::string error;  // one line for standard error; empty when the arguments are good
};

ParsedArguments ParseExportArguments(int argc, const char* const* argv);
const char* ExportUsage();
