// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/gedcom_output.h"

#include <cstdio>
#include <memory>

#include "data/database_pass.h"
#include "tools/common/output_file.h"
#include "tools/kinlook_export/database_hold.h"
#include "tools/kinlook_export/gedcom_text.h"
#include "tools/kinlook_export/gedcom_writer.h"

namespace {
// A database of 65,535 persons in 32 writes, not thousands. The stream's own buffer would be
// BUFSIZ whatever size setvbuf is given without a buffer of ours.
constexpr size_t kOutputBuffer = 1 << 20;
}  // namespace

std::string WriteGedcomOutput(const ExportOptions& options, const char* version) {
    if (!GedcomTextReady()) return "cannot convert texts from Windows-1252: the system's iconv has no converter";
    GedcomCounts counts;
    // Outlives the stream, which is flushed and closed after the records are written.
    const auto buffer = std::make_unique_for_overwrite<char[]>(kOutputBuffer);
    OpenDatabasePass();
    const std::string error = StreamOutputFile(options.destination, [&](std::FILE* out) {
        std::setvbuf(out, buffer.get(), _IOFBF, kOutputBuffer);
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
