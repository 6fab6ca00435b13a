// The process entry of the viewer: its command line, its resources, the Qt back end, then the program.
#include <cstdio>

#include "platform/qt/install.h"
#include "platform/user/resources.h"
#include "resources/resource_table.h"
#include "shell/command_line.h"
#include "shell/kinlook.h"

int main(int argc, char** argv) {
    // --help and --version answer before Qt, which needs a display.
    COMMAND_LINE commandLine = ParseCommandLine(argc, argv);
    if (commandLine.action == COMMAND_ACTION::Help) return fputs(szUsage, stdout) < 0 ? 1 : 0;
    if (commandLine.action == COMMAND_ACTION::Version) return fputs(szVersionLine, stdout) < 0 ? 1 : 0;
    RegisterResources(KinlookResources());
    platform::qt::Install(argc, argv);
    commandLine = ParseCommandLine(argc, argv);
    if (commandLine.action == COMMAND_ACTION::UsageError) {
        fprintf(stderr, "%s\n%s", commandLine.error.c_str(), szUsageHint);
        return 2;
    }
    return WINMAIN(1, 0, commandLine.directory.c_str(), SW_SHOWNORMAL);
}
