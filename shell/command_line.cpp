// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstring>

// Turns the argument list into one COMMAND_LINE value and holds the texts that go with it;
// printing is left to the caller. ParseCommandLine scans for help and version first, then reads
// the line strictly and stops at the first error. The operand passes through DirectoryOfArgument,
// which looks at the file system, so a relative path is judged from the current working directory.
const char szUsage[] =
    "Usage: kinlook [OPTION]... [DIRECTORY]\n"
    "Shows the pedigree chart of a PAF 2.x database. DIRECTORY holds INDIV2.DAT, MARR2.DAT and\n"
    "NAME2.DAT; its INDIV2.DAT may be named in its place. Without it, Project, Open chooses one.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the version\n"
    "  --         what follows is the directory, even when it begins with '-'\n"
    "\n"
    "The display options of Qt apply too, e.g. -display NAME, -platform NAME, -style NAME.\n";
const char szUsageHint[] = "Try 'kinlook --help' for more information.\n";
const char szVersionLine[] = "kinlook " KINLOOK_VERSION "\n";

namespace {

constexpr char kIndividualsFile[] = "INDIV2.DAT";

COMMAND_LINE Action(COMMAND_ACTION action, std::string error = {}) {
    COMMAND_LINE line;
    line.action = action;
    line.error = std::move(error);
    return line;
}

COMMAND_LINE UsageError(std::string error) { return Action(COMMAND_ACTION::UsageError, std::move(error)); }

}  // namespace

std::string DirectoryOfArgument(const char* path) {
    struct stat st {};
    // A path that stat cannot examine also comes back unchanged, so a missing directory is not
    // reported here.
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return path;
    const char* slash = strrchr(path, '/');
    const char* name = slash != nullptr ? slash + 1 : path;
    if (strcasecmp(name, kIndividualsFile) != 0) return path;
    if (slash == nullptr) return ".";
    // For "/INDIV2.DAT" the slash is at offset 0 and the substring below would be empty, which in
    // COMMAND_LINE means that no directory was given.
    if (slash == path) return "/";
    return std::string(path, static_cast<size_t>(slash - path));
}

COMMAND_LINE ParseCommandLine(int argc, const char* const* argv) {
    // The early options first: they need no display and no valid rest of the line.
    for (int i = 1; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) return Action(COMMAND_ACTION::Help);
        if (strcmp(argv[i], "--version") == 0) return Action(COMMAND_ACTION::Version);
    }
    COMMAND_LINE line;
    bool bOptionsEnded = false;
    bool bHavePath = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!bOptionsEnded && strcmp(arg, "--") == 0) {
            bOptionsEnded = true;
            continue;
        }
        // A lone "-" is taken as a directory name; after "--" so is "-x".
        if (!bOptionsEnded && arg[0] == '-' && arg[1] != '\0')
            return UsageError(std::string("kinlook: unknown option '") + arg + "'");
        if (bHavePath)
            return UsageError(std::string("kinlook: only one database directory can be given, not also '") + arg + "'");
        // Rejected because an empty directory in the result stands for none given.
        if (arg[0] == '\0') return UsageError("kinlook: the database directory is empty");
        line.directory = DirectoryOfArgument(arg);
        bHavePath = true;
    }
    return line;
}
