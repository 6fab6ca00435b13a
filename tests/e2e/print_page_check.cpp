// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the connecting lines of a printed pedigree page, rendered at 254 dpi (one pixel per 0.1 mm)
// as a grey map: the thick line of slot 1 and the thin two-segment paths of slots 2 to 15, each
// where the page layout puts it relative to the printable area, as wide as its pen, and each free
// end of a line where it should stop.
//
//   print_page_check PAGE.pgm LEFT TOP   LEFT, TOP: the printable area's margins in pixels
//
// Prints one line per segment, measured relative to the printable area:
//   <slot> <h|v> <position across> <from> <to> <width>
// and exits 1 when any segment is missing, misplaced, too wide or too long.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Positions and lengths in pixels (0.1 mm).
constexpr double kPlaceTolerance = 2.5;  // the printer's grid and the rendering each round once
constexpr int kEndTolerance = 3;
constexpr int kEndProbe = 8;            // how far past a free end the line must be gone
constexpr int kSearchAcross = 8;        // how far from its place a line is looked for
constexpr double kLineCoverage = 0.95;  // share of a line's row (column) that is dark

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> grey;

    bool dark(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        return grey[static_cast<size_t>(y) * width + x] < 128;
    }
};

// A binary grey map (P5, maxval 255) as pdftoppm -gray writes it.
std::optional<Image> ReadPgm(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    Image image;
    in >> magic >> image.width >> image.height >> maxval;
    in.get();
    if (!in || magic != "P5" || maxval != 255 || image.width <= 0 || image.height <= 0) return std::nullopt;
    image.grey.resize(static_cast<size_t>(image.width) * image.height);
    in.read(reinterpret_cast<char*>(image.grey.data()), static_cast<std::streamsize>(image.grey.size()));
    if (!in) return std::nullopt;
    return image;
}

// One straight segment of the layout, in page units (0.1 mm) from the printable area's top-left
// corner, y downwards. "at" is its row (horizontal) or column (vertical); it runs from lo to hi.
struct Segment {
    int slot;
    bool horizontal;
    int at;
    int lo;
    int hi;
    bool thick;
};

// Slot 1's thick line, then each slot's path: up or down from its child's line to its anchor, then
// right to its father's column (slots 8 to 15: to x 2070).
std::vector<Segment> PageLines() {
    struct Path {
        int slot, x, fromY, toY, toX;
    };
    const Path paths[] = {
        {2, 255, 1140, 645, 865},     {3, 255, 1265, 1905, 865},    {4, 865, 645, 305, 1445},
        {5, 865, 645, 935, 1445},     {6, 865, 1905, 1605, 1445},   {7, 865, 1905, 2235, 1445},
        {8, 1445, 305, 135, 2070},    {9, 1445, 305, 475, 2070},    {10, 1445, 935, 765, 2070},
        {11, 1445, 935, 1105, 2070},  {12, 1445, 1605, 1435, 2070}, {13, 1445, 1605, 1775, 2070},
        {14, 1445, 2235, 2065, 2070}, {15, 1445, 2235, 2405, 2070},
    };
    std::vector<Segment> lines{{1, true, 1265, 165, 815, true}};
    for (const Path& p : paths) {
        lines.push_back({p.slot, false, p.x, std::min(p.fromY, p.toY), std::max(p.fromY, p.toY), false});
        lines.push_back({p.slot, true, p.toY, p.x, p.toX, false});
    }
    return lines;
}

// The image seen along a segment's direction: u along the segment, v across it.
struct View {
    const Image& image;
    bool horizontal;
    int left;
    int top;

    bool dark(int u, int v) const { return horizontal ? image.dark(u + left, v + top) : image.dark(v + left, u + top); }
};

struct Measured {
    double at = 0;
    int width = 0;
    int lo = 0;
    int hi = 0;
};

// The band of rows (columns) across the segment that are dark along nearly all of its length.
std::optional<Measured> MeasureAcross(const View& view, const Segment& s) {
    const int inner = 10;  // the ends may meet other lines
    auto covered = [&](int v) {
        int dark = 0;
        for (int u = s.lo + inner; u < s.hi - inner; ++u) dark += view.dark(u, v) ? 1 : 0;
        return dark >= kLineCoverage * (s.hi - s.lo - 2 * inner);
    };
    std::optional<Measured> best;
    for (int v = s.at - kSearchAcross; v <= s.at + kSearchAcross; ++v) {
        if (!covered(v)) continue;
        int last = v;
        while (last + 1 <= s.at + kSearchAcross && covered(last + 1)) ++last;
        const Measured band{(v + last) / 2.0, last - v + 1, 0, 0};
        if (!best || std::fabs(band.at - s.at) < std::fabs(best->at - s.at)) best = band;
        v = last;
    }
    return best;
}

// Whether some other segment of the layout passes near the point (u, v) of segment s.
bool NearOtherLine(const std::vector<Segment>& lines, const Segment& s, int u, int v) {
    const int x = s.horizontal ? u : v;
    const int y = s.horizontal ? v : u;
    const int margin = 4;
    for (const Segment& o : lines) {
        if (&o == &s) continue;
        const int ox = o.horizontal ? x : y;  // along o
        const int oy = o.horizontal ? y : x;  // across o
        if (ox >= o.lo - margin && ox <= o.hi + margin && std::abs(oy - o.at) <= margin) return true;
    }
    return false;
}

bool Check(const Image& image, int left, int top) {
    const std::vector<Segment> lines = PageLines();
    bool good = true;
    auto fail = [&good](const Segment& s, const char* what) {
        std::fprintf(stderr, "slot %d %s segment: %s\n", s.slot, s.horizontal ? "horizontal" : "vertical", what);
        good = false;
    };
    for (const Segment& s : lines) {
        const View view{image, s.horizontal, left, top};
        std::optional<Measured> m = MeasureAcross(view, s);
        if (!m) {
            fail(s, "not found");
            continue;
        }
        const int bandLo = static_cast<int>(std::floor(m->at - (m->width - 1) / 2.0));
        const int need = (m->width + 1) / 2;
        auto onLine = [&](int u) {
            int dark = 0;
            for (int v = bandLo; v < bandLo + m->width; ++v) dark += view.dark(u, v) ? 1 : 0;
            return dark >= need;
        };
        m->lo = m->hi = (s.lo + s.hi) / 2;
        while (onLine(m->lo - 1) && m->lo > s.lo - 50) --m->lo;
        while (onLine(m->hi + 1) && m->hi < s.hi + 50) ++m->hi;
        std::printf("%d %c %.1f %d %d %d\n", s.slot, s.horizontal ? 'h' : 'v', m->at, m->lo, m->hi, m->width);

        if (std::fabs(m->at - s.at) > kPlaceTolerance) fail(s, "misplaced across");
        const bool widthFits = s.thick ? (m->width >= 3 && m->width <= 6) : (m->width >= 1 && m->width <= 2);
        if (!widthFits) fail(s, s.thick ? "not as wide as the thick pen" : "not as wide as the thin pen");
        if (m->lo > s.lo + kEndTolerance || m->hi < s.hi - kEndTolerance - 1) fail(s, "shorter than its path");
        // A free end, with no other line near it, must be where the line stops.
        auto freeBeyond = [&](int end, int step) {
            for (int k = 1; k <= kEndProbe; ++k) {
                if (NearOtherLine(lines, s, end + step * k, s.at)) return false;
            }
            return true;
        };
        const bool loFree = freeBeyond(s.lo, -1);
        const bool hiFree = freeBeyond(s.hi, 1);
        if (loFree && m->lo < s.lo - kEndTolerance) fail(s, "runs on past its start");
        if (hiFree && m->hi > s.hi + kEndTolerance) fail(s, "runs on past its end");
    }
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PAGE.pgm LEFT TOP\n", argv[0]);
        return 2;
    }
    const std::optional<Image> image = ReadPgm(argv[1]);
    if (!image) {
        std::fprintf(stderr, "cannot read %s as a binary grey map\n", argv[1]);
        return 2;
    }
    return Check(*image, std::atoi(argv[2]), std::atoi(argv[3])) ? 0 : 1;
}
