// The process entry of the viewer: its resources, the Qt back end, then the program.
#include "platform/kernel/standard_descriptors.h"
#include "platform/qt/install.h"
#include "platform/user/resources.h"
#include "resources/resource_table.h"
#include "shell/kinlook.h"

int main() {
    // No file the viewer opens (a database file) may become its standard input, output or error.
    if (!platform::OpenMissingStandardDescriptors()) return 1;
    RegisterResources(KinlookResources());
    platform::qt::Install();
    const int status = WINMAIN(1, 0, "", SW_SHOWNORMAL);
    // The windows and widgets go while Qt is up, never among the static destructors.
    platform::qt::Uninstall();
    return status;
}
