// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/app/session_bus.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <thread>

#include "platform/qt/app/environment.h"

namespace platform::qt {
namespace {

// Joined at the process's end. A thread still running when the static destructors come (an exit()
// in the middle of the start) is let go: joined, it could wait on Qt's bus thread, already stopped.
struct BusThread {
    std::thread thread;
    ~BusThread() {
        if (thread.joinable()) thread.detach();
    }
};

BusThread busThread;
bool started = false;

}  // namespace

void ConnectSessionBusAhead() {
    if (started || qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb") || !SessionBusNamed())
        return;
    started = true;
    // Qt keeps the process's one session bus connection; whoever asks first makes it, the others wait.
    busThread.thread = std::thread([] { (void)QDBusConnection::sessionBus(); });
}

void AwaitSessionBus() {
    if (busThread.thread.joinable()) busThread.thread.join();
}

}  // namespace platform::qt
