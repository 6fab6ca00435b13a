// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export: the ancestor table of a database, as the viewer fills it, written out as a listing,
// as the screen chart (PNG) or as the printed page (PDF); or the whole database as GEDCOM or as a
// web site.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "data/pedigree_table.h"
#include "platform/kernel/standard_descriptors.h"
#include "platform/user/resources.h"
#include "resources/resource_table.h"
#include "state/view_state.h"
#include "tools/common/output_file.h"
#include "tools/common/removal_on_signal.h"
#include "tools/kinlook_export/chart_image.h"
#include "tools/kinlook_export/database_hold.h"
#include "tools/kinlook_export/display_texts.h"
#include "tools/kinlook_export/export_options.h"
#include "tools/kinlook_export/find_output.h"
#include "tools/kinlook_export/gedcom_output.h"
#include "tools/kinlook_export/list_output.h"
#include "tools/kinlook_export/out_of_memory.h"
#include "tools/kinlook_export/page_pdf.h"
#include "tools/kinlook_export/site_output.h"
#include "tools/kinlook_export/table_fill.h"
#include "tools/kinlook_export/toolkit.h"

namespace {

constexpr int16_t kPageGenerations = 4;  // the page shows slots 1 to 15
constexpr int16_t kFewestGenerations = 2;

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "kinlook-export: %s\n", message.c_str());
    return status;
}

// A finished run ends at once: the system takes back its windows, fonts and toolkit faster than
// taking them apart one by one would (a few milliseconds of a chart's run). A leak check still
// sees everything the run left behind.
[[noreturn]] void EndFinished() {
    EndToolkit();
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    _exit(std::fflush(nullptr) == 0 ? 0 : 1);
}

// The outputs drawn by the toolkit.
bool StartsToolkit(const ExportOptions& options) {
    switch (options.output) {
    case ExportOutput::Png:
    case ExportOutput::Svg:
    case ExportOutput::Pdf:
    case ExportOutput::Site:
        return true;
    case ExportOutput::List:
        return options.width >= 0;
    default:
        return false;
    }
}

// The generations the table is filled for before the output; an automatic chart's paint fills more.
int16_t FilledGenerations(const ExportOptions& options) {
    if (options.output == ExportOutput::Pdf) return kPageGenerations;
    return options.autoGenerations ? kFewestGenerations : options.generations;
}

std::string WriteList(const ExportOptions& options) {
    const std::vector<TAFEL_INDIVIDUAL> asRead(std::begin(TafelIndividual), std::end(TafelIndividual));
    if (std::string error = FillDisplayTexts(options.width, iMaxShownTafel); !error.empty()) return error;
    return WriteOutputFile(options.destination, [&](std::FILE* out) {
        WriteTafelList(out, asRead.data(), iMaxShownTafel);
        return DatabaseReadError();
    });
}

int WriteText(const char* text) {
    const std::string error =
        WriteOutputFile(StandardOutput(), {reinterpret_cast<const uint8_t*>(text), std::strlen(text)});
    return error.empty() ? 0 : Fail(error, 1);
}

std::string WriteOutput(const ExportOptions& options) {
    switch (options.output) {
    case ExportOutput::Png:
    case ExportOutput::Svg:
        return WriteChartImage(options);
    case ExportOutput::Pdf:
        return WritePagePdf(options.destination);
    default:
        return WriteList(options);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A database file opened later must never become standard output.
    if (!platform::OpenMissingStandardDescriptors()) return 1;
    EndOnOutOfMemory();
    // A reader that goes away ends the tool the usual quiet way, even if the caller ignored the signal.
    std::signal(SIGPIPE, SIG_DFL);

    const ParsedArguments parsed = ParseExportArguments(argc, argv);
    if (!parsed.error.empty()) return Fail(parsed.error, 2);
    ExportOptions options = parsed.options;
    if (options.help) return WriteText(ExportUsage());
    if (options.version) return WriteText("kinlook-export " KINLOOK_VERSION "\n");

    // The output is resolved and refused before anything is read; once the database files are held,
    // also when it is one of them.
    RemoveOnSignals();
    if (options.output == ExportOutput::Site) {
        if (std::string error = HoldDatabase(options.directory); !error.empty()) return Fail(error, 1);
        if (!HasRoomForToolkit()) return Fail(kOutOfMemory, 1);
        RegisterResources(KinlookResources());
        if (std::string error = WriteSiteOutput(options); !error.empty()) return Fail(error, 1);
        EndFinished();
    }
    options.destination = StandardOutput();
    if (!options.outputFile.empty()) {
        std::string error;
        options.destination = NameOutputFile(options.outputFile, error);
        if (!error.empty()) return Fail(error, 1);
    }
    if (std::string refused = RefuseOutputFile(options.destination); !refused.empty()) return Fail(refused, 1);
    if (std::string error = HoldDatabase(options.directory); !error.empty()) return Fail(error, 1);
    if (StartsToolkit(options) && !HasRoomForToolkit()) return Fail(kOutOfMemory, 1);
    if (std::string refused = RefuseOutputFile(options.destination); !refused.empty()) return Fail(refused, 1);

    if (options.output == ExportOutput::Gedcom) {
        if (std::string error = WriteGedcomOutput(options, KINLOOK_VERSION); !error.empty()) return Fail(error, 1);
        EndFinished();
    }
    if (options.output == ExportOutput::Find) {
        if (std::string error = WriteFindOutput(options); !error.empty()) return Fail(error, 1);
        EndFinished();
    }
    RegisterResources(KinlookResources());
    if (std::string error = FillTableFor(options.root, FilledGenerations(options)); !error.empty())
        return Fail(error, 1);
    if (std::string error = WriteOutput(options); !error.empty()) return Fail(error, 1);
    EndFinished();
}
