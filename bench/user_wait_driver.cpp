// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for, timed from outside the program as the X server sees it: input sent with
// XTest, or a fork, or a resize, to the first change of a window's pixels that the server's Damage
// extension reports. Prints one time in milliseconds a line (resize: the wall time and the program's
// CPU time for the frame).
//   user_wait_driver start PROGRAM [ARGUMENTS...]     fork to the first drawing on any new window
//   user_wait_driver click WINDOW X Y COUNT           a click at X Y in the window to its next drawing
//   user_wait_driver key WINDOW PRE KEY CLOSE COUNT   PRE (keys, "click:X,Y" in the window, or "-"),
//                                                     then KEY to the first drawing on a window made
//                                                     after it; the keys CLOSE end that window
//   user_wait_driver resize WINDOW PID W1xH1 W2xH2 COUNT   the second size, the first, and so on,
//                                                     each to the drawing after it
// Keys are X keysym names, joined by "+" for chords ("alt+p", "Escape"). Before each measure the
// display stays quiet (no drawing) for a while, so that one measure never takes another's drawing.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kTimeoutMs = 20000;
constexpr double kQuietMs = 300;

Display* display = nullptr;
int damageEvent = 0;
std::set<Window> watched;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Windows come and go under another client's hands: an error on one is no error of the measure.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Only a window that can hold pixels takes Damage; an input-only one would answer BadMatch.
void Watch(Window window) {
    if (watched.count(window) != 0) return;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.c_class != InputOutput) return;
    XDamageCreate(display, window, XDamageReportNonEmpty);
    watched.insert(window);
}

// Waits for events until `done` says so or the time is over; false at the timeout.
template <typename Done>
bool WaitFor(double until, Done done) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) Watch(event.xcreatewindow.window);
            if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                XDamageSubtract(display, damage.damage, None, None);
            }
            if (done(event)) return true;
        }
        const double left = until - NowMs();
        if (left <= 0 || done(XEvent{})) return left > 0;
        // Short waits: a quiet display is a condition of time, not of an event.
        poll(&connection, 1, static_cast<int>(std::min(left, 5.0)) + 1);
    }
}

bool IsDamage(const XEvent& event) { return event.type == damageEvent + XDamageNotify; }

Window DamagedWindow(const XEvent& event) { return reinterpret_cast<const XDamageNotifyEvent&>(event).drawable; }

// No drawing anywhere for kQuietMs.
void WaitForQuiet() {
    double quietSince = NowMs();
    WaitFor(NowMs() + kTimeoutMs, [&](const XEvent& event) {
        if (IsDamage(event)) quietSince = NowMs();
        return NowMs() - quietSince >= kQuietMs;
    });
}

void Key(const std::string& chord, bool press) {
    std::vector<KeyCode> codes;
    std::stringstream parts(chord);
    for (std::string part; std::getline(parts, part, '+');) {
        if (part == "alt") part = "Alt_L";
        if (part == "ctrl") part = "Control_L";
        const KeySym symbol = XStringToKeysym(part.c_str());
        if (symbol == NoSymbol) {
            std::fprintf(stderr, "no key \"%s\"\n", part.c_str());
            std::exit(2);
        }
        codes.push_back(XKeysymToKeycode(display, symbol));
    }
    if (press)
        for (const KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
    else
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            XTestFakeKeyEvent(display, *code, False, CurrentTime);
}

void Chord(const std::string& chord) {
    Key(chord, true);
    Key(chord, false);
    XFlush(display);
}

void WatchTree(Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Watch(window);
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return;
    for (unsigned n = 0; n < count; ++n) WatchTree(children[n]);
    if (children != nullptr) XFree(children);
}

double CpuMs(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE* file = std::fopen(path, "r");
    if (file == nullptr) return 0;
    char line[2048];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    if (!read) return 0;
    const char* after = std::strrchr(line, ')');
    if (after == nullptr) return 0;
    unsigned long user = 0;
    unsigned long system = 0;
    // Fields after the name: state, then 10 numbers, then utime and stime.
    if (std::sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2) return 0;
    return static_cast<double>(user + system) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int Start(char** program) {
    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    const bool drawn = WaitFor(start + kTimeoutMs, [&](const XEvent& event) {
        return IsDamage(event) || waitpid(child, nullptr, WNOHANG) == child;
    });
    const double drawnAt = NowMs();
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (!drawn) {
        std::fprintf(stderr, "no drawing on a window of %s\n", program[0]);
        return 1;
    }
    std::printf("%.1f\n", drawnAt - start);
    return 0;
}

// The pointer is there before the time starts: the press and release are the click.
double ClickAt(Window window, int x, int y) {
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XSync(display, False);
    const double start = NowMs();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    return start;
}

int Click(Window window, int x, int y, int count) {
    WatchTree(window);
    for (int n = 0; n < count; ++n) {
        WaitForQuiet();
        const double start = ClickAt(window, x, y);
        if (!WaitFor(start + kTimeoutMs, [&](const XEvent& event) { return IsDamage(event); })) {
            std::fprintf(stderr, "the click drew nothing\n");
            return 1;
        }
        std::printf("%.2f\n", NowMs() - start);
        std::fflush(stdout);
    }
    return 0;
}

int KeyToWindow(Window window, const std::string& pre, const std::string& key, const std::string& close, int count) {
    WatchTree(window);
    for (int n = 0; n < count; ++n) {
        WaitForQuiet();
        int x = 0;
        int y = 0;
        if (std::sscanf(pre.c_str(), "click:%d,%d", &x, &y) == 2) {
            ClickAt(window, x, y);
            WaitForQuiet();
        } else if (pre != "-") {
            Chord(pre);
            WaitForQuiet();
        }
        const std::set<Window> before = watched;
        const double start = NowMs();
        Chord(key);
        const bool drawn = WaitFor(start + kTimeoutMs, [&](const XEvent& event) {
            return IsDamage(event) && before.count(DamagedWindow(event)) == 0;
        });
        if (!drawn) {
            std::fprintf(stderr, "no new window was drawn after %s\n", key.c_str());
            return 1;
        }
        std::printf("%.2f\n", NowMs() - start);
        std::fflush(stdout);
        WaitForQuiet();
        Chord(close);
    }
    WaitForQuiet();
    return 0;
}

int Resize(Window window, pid_t pid, const std::string& first, const std::string& second, int count) {
    int sizes[2][2] = {};
    if (std::sscanf(first.c_str(), "%dx%d", &sizes[0][0], &sizes[0][1]) != 2 ||
        std::sscanf(second.c_str(), "%dx%d", &sizes[1][0], &sizes[1][1]) != 2)
        return 2;
    WatchTree(window);
    for (int n = 0; n < count; ++n) {
        WaitForQuiet();
        const int* size = sizes[(n + 1) % 2];  // the window may be at the first size already
        const double cpu = CpuMs(pid);
        const double start = NowMs();
        XResizeWindow(display, window, static_cast<unsigned>(size[0]), static_cast<unsigned>(size[1]));
        XFlush(display);
        if (!WaitFor(start + kTimeoutMs, [&](const XEvent& event) { return IsDamage(event); })) {
            std::fprintf(stderr, "the resize drew nothing\n");
            return 1;
        }
        const double wall = NowMs() - start;
        WaitForQuiet();
        std::printf("%.2f %.1f\n", wall, CpuMs(pid) - cpu);
        std::fflush(stdout);
    }
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: user_wait_driver start PROGRAM [ARGUMENTS...]\n"
                 "       user_wait_driver click WINDOW X Y COUNT\n"
                 "       user_wait_driver key WINDOW PRE KEY CLOSE COUNT\n"
                 "       user_wait_driver resize WINDOW PID W1xH1 W2xH2 COUNT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    int damageError = 0;
    int xtestEvent = 0;
    int xtestError = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "the display lacks the Damage or the XTest extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const std::string mode = argv[1];
    const auto window = [&] { return static_cast<Window>(std::strtoul(argv[2], nullptr, 0)); };
    if (mode == "start") return Start(argv + 2);
    if (mode == "click" && argc == 6)
        return Click(window(), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (mode == "key" && argc == 7) return KeyToWindow(window(), argv[3], argv[4], argv[5], std::atoi(argv[6]));
    if (mode == "resize" && argc == 7)
        return Resize(window(), static_cast<pid_t>(std::atoi(argv[3])), argv[4], argv[5], std::atoi(argv[6]));
    return Usage();
}
