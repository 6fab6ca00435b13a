// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/gedcom_output.h"

#include <cstdio>

#include "data/database_pass.h"
#include "tools/common/output_file.h"
#include "tools/kinlook_export/database_hold.h"
#include "tools/kinlook_export/gedcom_text.h"
#include "tools/kinlook_export/gedcom_writer.h"

namespace {
constexpr size_t kOutputBuffer = 1 << 16;
}

std::string WriteGedcomOutput(const ExportOptions& options, const char* version) {
    if (!GedcomTextReady()) return "cannot convert texts from Windows-1252: the system's iconv has no converter";
    GedcomCounts counts;
    OpenDatabasePass();
    const std::string error = StreamOutputFile(options.destination, [&](std::FILE* out) {
        std::setvbuf(out, nullptr, _IOFBF, kOutputBuffer);
        counts = WriteGedcom(out, version);
        return DatabaseReadError();
    });
    CloseDatabasePass();
    if (!error.empty()) return error;
    if (counts.droppedReferences != 0)
        std::fprintf(stderr, "kinlook-export: left out %u references to missing or free records\n",
                     counts.droppedReferences);
    return {};
}
