// SPDX-License-Identifier: GPL-3.0-or-later
// The process entry of the viewer: its command line, its resources, the Qt back end, then the program.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/kernel/standard_descriptors.h"
#include "platform/qt/app/install.h"
#include "platform/qt/app/session_bus.h"
#include "platform/user/resources.h"
#include "resources/resource_table.h"
#include "shell/command_line.h"
#include "shell/kinlook.h"

namespace {

// The text on standard output, checked to its end: 0, or 1 with one line saying why.
int PrintToStandardOutput(const char* text) {
    if (fputs(text, stdout) >= 0 && fflush(stdout) == 0) return 0;
    fprintf(stderr, "kinlook: cannot write standard output: %s\n", strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // No file the viewer opens (a database file) may become its standard input, output or error.
    if (!platform::OpenMissingStandardDescriptors()) return 1;
    // --help and --version answer before Qt, which needs a display.
    COMMAND_LINE commandLine = ParseCommandLine(argc, argv);
    if (commandLine.action == COMMAND_ACTION::Help) return PrintToStandardOutput(szUsage);
    if (commandLine.action == COMMAND_ACTION::Version) return PrintToStandardOutput(szVersionLine);
    RegisterResources(KinlookResources());
    platform::qt::Install(argc, argv);
    commandLine = ParseCommandLine(argc, argv);
    if (commandLine.action == COMMAND_ACTION::UsageError) {
        fprintf(stderr, "%s\n%s", commandLine.error.c_str(), szUsageHint);
        return 2;
    }
    // The session bus, which the window's first showing waits for, connects while the window is built.
    platform::qt::ConnectSessionBusAhead();
    const int status = WINMAIN(1, 0, commandLine.directory.c_str(), SW_SHOWNORMAL);
    // The windows and widgets go while Qt is up, never among the static destructors.
    platform::qt::AwaitSessionBus();
    platform::qt::Uninstall();
    return status;
}
