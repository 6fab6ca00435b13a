// The process entry of the viewer: its resources, the Qt back end, then the program.
#include "platform/qt/install.h"
#include "platform/user/resources.h"
#include "resources/resource_table.h"
#include "shell/kinlook.h"

int main() {
    RegisterResources(KinlookResources());
    platform::qt::Install();
    return WINMAIN(1, 0, "", SW_SHOWNORMAL);
}
