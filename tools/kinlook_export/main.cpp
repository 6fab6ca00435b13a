// kinlook-export: the ancestor table of a database, as the viewer fills it, written out.
#include <cstdio>
#include <string>

#include "shell/view_state.h"
#include "tools/kinlook_export/export_options.h"
#include "tools/kinlook_export/list_output.h"
#include "tools/kinlook_export/table_fill.h"

namespace {
int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "kinlook-export: %s\n", message.c_str());
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    const ParsedArguments parsed = ParseExportArguments(argc, argv);
    if (!parsed.error.empty()) return Fail(parsed.error, 2);
    const ExportOptions& options = parsed.options;
    if (options.help) {
        std::fputs(ExportUsage(), stdout);
        return 0;
    }
    if (std::string error = FillTableFor(options.directory, options.root, options.generations); !error.empty())
        return Fail(error, 1);
    if (options.list) WriteTafelList(stdout, iMaxShownTafel);
    return 0;
}
