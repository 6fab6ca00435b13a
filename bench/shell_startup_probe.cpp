// The viewer's start up to its first paint, as its entry runs it: the resources, the Qt back end, the
// main window shown and painted, one pass of the toolkit's events to put it on the screen. Prints the
// time since the launch time given (nanoseconds of CLOCK_REALTIME) and the peak resident memory.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/qt/install.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "resources/resource_table.h"
#include "shell/kinlook.h"

namespace {

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string PeakResident() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return line.substr(6);
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    const long long launched = argc > 1 ? std::atoll(argv[1]) : NowNs();
    RegisterResources(KinlookResources());
    platform::qt::Install();
    const HWND hwnd = CreateMainWindow(1, 0);
    if (hwnd == 0) return 1;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    MSG msg;
    PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE);
    const long long painted = NowNs();
    std::printf("%.1f ms, peak resident%s\n", static_cast<double>(painted - launched) / 1e6, PeakResident().c_str());
    return 0;
}
