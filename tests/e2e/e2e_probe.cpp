// SPDX-License-Identifier: GPL-3.0-or-later
// What the end-to-end script cannot do with the X tools alone: ask a top-level window to close as a
// window manager's close button does, and check a screenshot of the chart pixel by pixel.
//
//   e2e_probe close WINDOW                     sends WM_DELETE_WINDOW to the window
//   e2e_probe destroy WINDOW                   destroys the window from outside its program
//   e2e_probe first-title PREFIX               prints "ready", then, once a new top-level window whose
//                                                title begins with PREFIX is mapped, the title it had
//                                                then; fails when it changes in the next half second
//   e2e_probe chart SHOT.ppm X Y W H TEXTH GENS  checks the empty chart of GENS generations in the frame
//                                                at X,Y (W x H, menu bar on top) for the font height TEXTH
//   e2e_probe status SHOT.ppm X Y W H TEXTH      prints a checksum of the status box's pixels
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    bool white(int x, int y) const { return at(x, y) == 0xFFFFFF; }
    bool black(int x, int y) const { return at(x, y) == 0x000000; }
    uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0xFF000000u;
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
    }
};

// A binary PPM (P6, maxval 255) as ImageMagick writes it.
bool ReadPpm(const char* path, Image& image) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> image.width >> image.height >> maxval;
    in.get();
    if (!in || magic != "P6" || maxval != 255 || image.width <= 0 || image.height <= 0) return false;
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()));
    return static_cast<bool>(in);
}

int Close(const char* windowText) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 2;
    const Window window = static_cast<Window>(std::strtoul(windowText, nullptr, 0));
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}

// Destroys another client's window, as a hostile or buggy program on the same display may.
int Destroy(const char* windowText) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 2;
    XDestroyWindow(display, static_cast<Window>(std::strtoul(windowText, nullptr, 0)));
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}

std::string WindowTitle(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096, False, utf8, &type,
                           &format, &count, &left, &data) == Success &&
        data != nullptr && format == 8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr) XFree(data);
    return title;
}

// Watches every new top-level window: once one whose title begins with `prefix` is mapped, prints
// the title it had when the window manager came to show it, and fails when the title changes in
// the half second after that (a window manager may keep showing the title it found at first).
int TitleAtMap(const std::string& prefix) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 2;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::cout << "ready" << std::endl;
    for (;;) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display)) {
            XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask | StructureNotifyMask);
            continue;
        }
        if (event.type != MapNotify || event.xmap.event != event.xmap.window) continue;
        const Window window = event.xmap.window;
        XSync(display, False);  // every change made so far is in the queue now
        const std::string title = WindowTitle(display, window);
        const auto renamed = [](Display*, XEvent* e, XPointer arg) -> Bool {
            const auto* watched = reinterpret_cast<const std::pair<Window, Atom>*>(arg);
            return e->type == PropertyNotify && e->xproperty.window == watched->first &&
                   e->xproperty.atom == watched->second;
        };
        std::pair<Window, Atom> watched{window, netName};
        XEvent later{};
        bool changed = XCheckIfEvent(display, &later, renamed, reinterpret_cast<XPointer>(&watched)) != 0;
        if (!changed && title.rfind(prefix, 0) != 0) continue;
        // A short look, not a wait: the title must not change after the window was mapped.
        for (int look = 0; look < 10 && !changed; ++look) {
            usleep(50000);
            XSync(display, False);
            changed = XCheckIfEvent(display, &later, renamed, reinterpret_cast<XPointer>(&watched)) != 0;
        }
        std::cout << (changed ? "changed after it was shown: " + WindowTitle(display, window) : title) << std::endl;
        XCloseDisplay(display);
        return changed ? 1 : 0;
    }
}

// The client area: below the menu bar, whose last row is the first one that is not white going up
// from the bottom along the frame's right edge.
struct Client {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

Client FindClient(const Image& shot, int x, int y, int w, int h) {
    Client client{x, y, w, h};
    int row = y + h - 1;
    const int column = x + w - 2;
    // Up through the white status box, the separator, and the white chart area to the menu bar.
    while (row > y && (shot.white(column, row) || shot.black(column, row))) --row;
    client.top = row + 1;
    client.height = y + h - client.top;
    return client;
}

class Checker {
public:
    Checker(const Image& shot, const Client& client) : shot_(shot), c_(client) {}

    void expectBlack(int x, int y, const std::string& what) {
        expect(shot_.black(c_.left + x, c_.top + y), x, y, what, "black");
    }
    void expectWhite(int x, int y, const std::string& what) {
        expect(shot_.white(c_.left + x, c_.top + y), x, y, what, "white");
    }
    bool black(int x, int y) const { return shot_.black(c_.left + x, c_.top + y); }
    int failures() const { return failures_; }

private:
    void expect(bool ok, int x, int y, const std::string& what, const char* colour) {
        if (ok) return;
        if (++failures_ <= 20) {
            char line[160];
            std::snprintf(line, sizeof line, "client pixel %d,%d (%s) is #%06x, not %s", x, y, what.c_str(),
                          shot_.at(c_.left + x, c_.top + y) & 0xFFFFFF, colour);
            std::cerr << line << "\n";
        }
    }

    const Image& shot_;
    Client c_;
    int failures_ = 0;
};

// The worked geometry of the chart: columns of (W - 10) / G pixels from x = 5, generation i's slots
// spaced (H - TEXTH - 4) / (2^(i-1) + 1) from y = 1, float spacings and truncated pixels.
int CheckChart(const Image& shot, const Client& client, int textHeight, int generations) {
    Checker check(shot, client);
    const int W = client.width;
    const float statusLineY = static_cast<float>(client.height - (textHeight + 2));
    const int width = (W - 10) / generations;
    int lines = 1;
    float height = 0;
    for (int i = 1; i <= generations; ++i, lines *= 2) {
        float oldHeight = height;
        height = static_cast<float>((static_cast<double>(statusLineY) - 2) / (lines + 1));
        if (i == 1) oldHeight = height;
        const int x0 = (i - 1) * width + 5;
        const int xEnd = i * width + 5;
        for (int j = 1; j <= lines; ++j) {
            const int child = i == 1 ? 1 : (j + 1) / 2;
            const int fromY = static_cast<int>(static_cast<double>(child) * oldHeight + 1);
            const int y = static_cast<int>(static_cast<float>(static_cast<double>(j) * height + 1));
            const std::string slot = "generation " + std::to_string(i) + " slot " + std::to_string(j);
            for (const int x : {x0, (x0 + xEnd) / 2, xEnd - 1}) check.expectBlack(x, y, slot + " line");
            check.expectWhite((x0 + xEnd) / 2, y - 1, slot + " above its line");
            check.expectWhite((x0 + xEnd) / 2, y + 1, slot + " below its line");
            if (fromY != y) check.expectBlack(x0, (fromY + y) / 2, slot + " connector");
            if (i == generations) check.expectWhite(xEnd, y, slot + " line's excluded end");
        }
        // Independently of the formula: the column's middle crosses exactly this generation's lines.
        int runs = 0;
        for (int y = 0; y < static_cast<int>(statusLineY); ++y)
            if (check.black((x0 + xEnd) / 2, y) && !check.black((x0 + xEnd) / 2, y - 1)) ++runs;
        if (runs != lines) {
            std::cerr << "generation " << i << ": " << runs << " lines, not " << lines << "\n";
            return 1;
        }
    }
    const int separator = static_cast<int>(statusLineY);
    for (const int x : {0, W / 2, W - 1}) check.expectBlack(x, separator, "status separator");
    check.expectWhite(2, separator - 1, "above the separator");
    for (const int x : {0, W - 1}) check.expectWhite(x, client.height - 1, "status box");
    // The banner: dark pixels near the box's left, none beyond its text.
    int dark = 0;
    for (int y = separator + 1; y < client.height; ++y)
        for (int x = 0; x < W; ++x)
            if (!shot.white(client.left + x, client.top + y)) ++dark;
    if (dark < 50) {
        std::cerr << "no banner in the status box\n";
        return 1;
    }
    if (check.failures() != 0) std::cerr << check.failures() << " pixels wrong\n";
    return check.failures() == 0 ? 0 : 1;
}

int StatusChecksum(const Image& shot, const Client& client, int textHeight) {
    uint64_t sum = 1469598103934665603ull;
    for (int y = client.height - textHeight - 2; y < client.height; ++y)
        for (int x = 0; x < client.width; ++x)
            sum = (sum ^ shot.at(client.left + x, client.top + y)) * 1099511628211ull;
    std::printf("%016llx\n", static_cast<unsigned long long>(sum));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "close" && argc == 3) return Close(argv[2]);
    if (command == "destroy" && argc == 3) return Destroy(argv[2]);
    if (command == "first-title" && argc == 3) return TitleAtMap(argv[2]);
    if ((command == "chart" && argc == 9) || (command == "status" && argc == 8)) {
        Image shot;
        if (!ReadPpm(argv[2], shot)) {
            std::cerr << "cannot read " << argv[2] << "\n";
            return 2;
        }
        const Client client =
            FindClient(shot, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
        const int textHeight = std::atoi(argv[7]);
        if (command == "status") return StatusChecksum(shot, client, textHeight);
        std::cerr << "client area " << client.width << " x " << client.height << " at " << client.left << ","
                  << client.top << "\n";
        return CheckChart(shot, client, textHeight, std::atoi(argv[8]));
    }
    std::cerr << "usage: e2e_probe close WINDOW | destroy WINDOW | first-title PREFIX | chart SHOT.ppm X Y W H TEXTH "
                 "GENS | status SHOT.ppm "
                 "X Y W H TEXTH\n";
    return 2;
}
