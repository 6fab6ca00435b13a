// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program from its fork to the first drawing on a window of its own: the X server's Damage
// extension reports the first change of a window's pixels. Prints the milliseconds, then ends the
// program with SIGTERM.
//   first_drawing_timer PROGRAM [ARGUMENTS...]
// Under a display without a window manager, a program's top-level windows are children of the root.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int kTimeoutMs = 20000;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void EndChild(pid_t child) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_drawing_timer PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the display has no Damage extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            // Every new window gets watched; only one that is drawn on reports.
            if (event.type == CreateNotify) XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            if (event.type == damageEvent + XDamageNotify) {
                std::printf("%.1f\n", NowMs() - start);
                EndChild(child);
                return 0;
            }
        }
        const int waited = static_cast<int>(NowMs() - start);
        if (waited > kTimeoutMs || waitpid(child, nullptr, WNOHANG) == child) break;
        poll(&connection, 1, 100);
    }
    std::fprintf(stderr, "no drawing on a window of %s\n", argv[1]);
    EndChild(child);
    return 1;
}
