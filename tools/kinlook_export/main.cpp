// kinlook-export: the ancestor table of a database, as the viewer fills it, written out as a listing,
// as the screen chart (PNG) or as the printed page (PDF); or the whole database as GEDCOM.
#include <strings.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "data/pedigree_table.h"
#include "platform/resources.h"
#include "print/pdf_page.h"
#include "resources/resource_table.h"
#include "shell/view_state.h"
#include "tools/kinlook_export/chart_png.h"
#include "tools/kinlook_export/display_texts.h"
#include "tools/kinlook_export/export_options.h"
#include "tools/kinlook_export/gedcom_output.h"
#include "tools/kinlook_export/list_output.h"
#include "tools/kinlook_export/table_fill.h"
#include "tools/kinlook_export/toolkit.h"

namespace {

constexpr int16_t kPageGenerations = 4;  // the page shows slots 1 to 15
constexpr int16_t kFewestGenerations = 2;

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "kinlook-export: %s\n", message.c_str());
    return status;
}

// The generations the table is filled for before the output; an automatic chart's paint fills more.
int16_t FilledGenerations(const ExportOptions& options) {
    if (options.output == ExportOutput::Pdf) return kPageGenerations;
    return options.autoGenerations ? kFewestGenerations : options.generations;
}

// True when path names one of the database's own files (in any letter case): the tool reads a
// database and must never write over it.
bool NamesADatabaseFile(const std::string& path, const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error) return false;
    const fs::path database = fs::weakly_canonical(directory, error);
    if (error || target.parent_path() != database) return false;
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"})
        if (strcasecmp(target.filename().c_str(), name) == 0) return true;
    return false;
}

std::string WritePagePdf(const ExportOptions& options) {
    if (!InstallToolkitDrawing()) return kNoToolkitError;
    if (PrintPageToPdf(options.outputPath.c_str()) != 0) return "cannot write \"" + options.outputFile + "\"";
    return {};
}

std::string WriteList(const ExportOptions& options) {
    const std::vector<TAFEL_INDIVIDUAL> asRead(std::begin(TafelIndividual), std::end(TafelIndividual));
    if (std::string error = FillDisplayTexts(options.width, iMaxShownTafel); !error.empty()) return error;
    WriteTafelList(stdout, asRead.data(), iMaxShownTafel);
    return {};
}

std::string WriteOutput(const ExportOptions& options) {
    switch (options.output) {
        case ExportOutput::Png: return WriteChartPng(options);
        case ExportOutput::Pdf: return WritePagePdf(options);
        default: return WriteList(options);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedArguments parsed = ParseExportArguments(argc, argv);
    if (!parsed.error.empty()) return Fail(parsed.error, 2);
    ExportOptions options = parsed.options;
    if (options.help) {
        std::fputs(ExportUsage(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("kinlook-export " KINLOOK_VERSION);
        return 0;
    }
    // Reading the database moves into its directory, as the viewer's does: the output is named from here.
    const bool toStandardOutput = options.output == ExportOutput::Gedcom && options.outputFile == "-";
    if (toStandardOutput) options.outputPath = "-";
    if (!options.outputFile.empty() && !toStandardOutput) {
        std::error_code error;
        options.outputPath = std::filesystem::absolute(options.outputFile, error).string();
        if (error) return Fail("cannot write \"" + options.outputFile + "\": " + error.message(), 1);
        if (NamesADatabaseFile(options.outputPath, options.directory))
            return Fail("will not write \"" + options.outputFile + "\": it is a file of the database", 1);
    }

    if (options.output == ExportOutput::Gedcom) {
        if (std::string error = WriteGedcomOutput(options, KINLOOK_VERSION); !error.empty()) return Fail(error, 1);
        return 0;
    }
    RegisterResources(KinlookResources());
    if (std::string error = FillTableFor(options.directory, options.root, FilledGenerations(options)); !error.empty())
        return Fail(error, 1);
    if (std::string error = WriteOutput(options); !error.empty()) return Fail(error, 1);
    return 0;
}
