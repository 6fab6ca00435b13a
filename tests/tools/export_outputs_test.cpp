// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export's drawn outputs as files: the printed page read back with pdftotext, and outputs
// that cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "tests/support/temp_dir.h"
#include "tests/tools/export_run.h"

namespace {

// Runs the tool as a separate program and judges the files it leaves. The page tests share a
// fixture that prints the sample to PDF, reads the words back with their boxes in millimetres and
// keeps the tool's own listing, so that positions are compared with kAnchors and names with the
// listing. The remaining tests work in temporary folders and look at the exit status, the error
// text and what is left on disk. The one that changes the working directory puts it back before it
// checks anything.
constexpr double kMmPerPoint = 25.4 / 72.0;

struct Word {
    std::string text;
    double left, top, right, bottom;  // millimetres from the page's top-left corner
};

std::string Unescape(std::string text) {
    // The ampersand comes last: "&amp;lt;" then ends as "&lt;", while an earlier turn would let
    // the "&lt;" step make "<" of it.
    const std::pair<const char*, const char*> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, strlen(entity), character);
    return text;
}

// The path is put in single quotes for the shell, so it must hold none itself. The exit status of
// pdftotext is not looked at; callers have to check for an empty list.
std::vector<Word> PdfWords(const std::string& pdf) {
    const std::string command = std::string(PDFTOTEXT_PROGRAM) + " -bbox '" + pdf + "' -";
    std::string html;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) html.append(buffer, n);
    pclose(pipe);
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // Points become millimetres here: an xMin of 72 is one inch, 25.4 mm. Heights count
        // downwards from the top of the page.
        words.push_back({Unescape(m[5]), std::stod(m[1]) * kMmPerPoint, std::stod(m[2]) * kMmPerPoint,
                         std::stod(m[3]) * kMmPerPoint, std::stod(m[4]) * kMmPerPoint});
    }
    return words;
}

// Bytes of the listing (Windows-1252 letters of the Latin-1 range) as pdftotext's UTF-8.
std::string Utf8(const std::string& latin1) {
    std::string utf8;
    for (const unsigned char c : latin1) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // Two bytes carry the top two and the lower six bits: 0xFC (ü) gives 0xC0 | 3 = 0xC3
            // and 0x80 | 0x3C = 0xBC.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// The upper case of Windows-1252 bytes: a to z, and the accented letters of 0xE0 to 0xFE but the
// division sign (the sample's surnames have no other).
std::string Upper(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
            c = static_cast<char>(byte - 0x20);
    }
    return text;
}

// The anchors of slots 1 to 15 and their label columns, in 0.1 mm (y upwards from the top edge).
struct Anchor {
    int x, y, labelX;
};
// Entry 0 is a filler, so that a slot number is its own index. Slot 1 stands 16.5 mm from the left
// and 126.5 mm below the top, with its labels 10 mm further right; for the other slots the labels
// start 1 mm right of the anchor.
const Anchor kAnchors[16] = {{0, 0, 0},           {165, -1265, 265},   {255, -645, 265},    {255, -1905, 265},
                             {865, -305, 875},    {865, -935, 875},    {865, -1605, 875},   {865, -2235, 875},
                             {1445, -135, 1455},  {1445, -475, 1455},  {1445, -765, 1455},  {1445, -1105, 1455},
                             {1445, -1435, 1455}, {1445, -1775, 1455}, {1445, -2065, 1455}, {1445, -2405, 1455}};

bool Near(double value, double expected, double tolerance) { return std::abs(value - expected) <= tolerance; }

class ExportPageTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so each one gets a fresh export. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        pdf_ = (dir_.path() / "page.pdf").string();
        const ExportRun run = Export(SampleDirectory() + " --pdf " + pdf_);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.out, "");
        words_ = PdfWords(pdf_);
        ASSERT_FALSE(words_.empty());
        list_ = Rows(Export(SampleDirectory() + " --list").out);
        // The header and 15 slots: list_[slot] is that slot's line.
        ASSERT_EQ(list_.size(), 16u);
    }

    // The words whose left edge is at x mm and whose box lies between the two heights (mm below the top).
    std::vector<Word> WordsAt(double x, double from, double to) const {
        // The order of words_ is kept, which is the order pdftotext wrote them in; the label test
        // depends on it.
        std::vector<Word> found;
        for (const Word& w : words_)
            if (Near(w.left, x, 0.3) && w.top >= from && w.bottom <= to) found.push_back(w);
        return found;
    }

    TempDir dir_;
    std::string pdf_;
    std::vector<Word> words_;
    std::vector<std::vector<std::string>> list_;
};

TEST_F(ExportPageTest, TitleStandsNineteenMillimetresInAndFiveDown) {
    const auto title = WordsAt(19.0, 0, 20);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].text, "Pedigree");
    EXPECT_TRUE(Near(title[0].top, 5.0, 0.3)) << title[0].top;
    const auto next = std::find_if(words_.begin(), words_.end(), [](const Word& w) { return w.text == "Chart"; });
    ASSERT_NE(next, words_.end());
    EXPECT_TRUE(Near(next->top, title[0].top, 0.1));
    EXPECT_GT(next->left, title[0].right);
}

TEST_F(ExportPageTest, FifteenSlotNumbersEndBeforeTheirLines) {
    for (int slot = 1; slot <= 15; slot++) {
        const Anchor& a = kAnchors[slot];
        const double baseline = -a.y / 10.0;
        // A number may turn up elsewhere on the page, so the place decides. For slot 1 it must end
        // at (165 - 15) / 10 = 15.0 mm, and its box must span the line at 126.5 mm.
        const auto found = std::count_if(words_.begin(), words_.end(), [&](const Word& w) {
            return w.text == std::to_string(slot) && Near(w.right, (a.x - 15) / 10.0, 0.3) && w.top < baseline &&
                   w.bottom > baseline;
        });
        EXPECT_EQ(found, 1) << "slot " << slot;
    }
}

TEST_F(ExportPageTest, EachSlotHasItsLabelsInOrder) {
    const std::vector<std::string> odd{"Born", "Place", "Died", "Place"};
    const std::vector<std::string> even{"Born", "Place", "Marr'd", "Place", "Died", "Place"};
    for (int slot = 1; slot <= 15; slot++) {
        // The 25 mm window takes six lines of 3.5 mm, 21 mm in all, and ends before the next slot
        // of the same column, the nearest being 29 mm lower (slots 9 and 10).
        const Anchor& a = kAnchors[slot];
        // The label lines begin below the name line and take about 3.5 mm each.
        const auto labels = WordsAt(a.labelX / 10.0, -a.y / 10.0, -a.y / 10.0 + 25.0);
        std::vector<std::string> texts;
        for (const Word& w : labels) texts.push_back(w.text);
        EXPECT_EQ(texts, slot % 2 == 0 ? even : odd) << "slot " << slot;
    }
}

TEST_F(ExportPageTest, NamesOfTheRootAndItsAncestorsStandOnTheirLines) {
    for (int slot = 1; slot <= 15; slot++) {
        const Anchor& a = kAnchors[slot];
        const std::string given = Utf8(list_[slot][3]);
        const std::string surname = Utf8(Upper(list_[slot][2]));
        ASSERT_NE(list_[slot][1], "0") << "the sample has every slot of four generations";
        // The name line: words from the anchor + 0.5 mm on, above the baseline, up to the next column.
        std::string line;
        for (const Word& w : words_)
            if (w.left >= (a.x + 5) / 10.0 - 0.3 && w.left < (a.x + 5) / 10.0 + 55 && w.bottom <= -a.y / 10.0 + 1.5 &&
                w.top >= -a.y / 10.0 - 6.0 && w.top < -a.y / 10.0)
                line += (line.empty() ? "" : " ") + w.text;
        const std::vector<std::string> forms{given + " " + surname, given.substr(0, 1) + ". " + surname, surname};
        EXPECT_NE(std::find(forms.begin(), forms.end(), line), forms.end()) << "slot " << slot << ": " << line;
    }
    EXPECT_EQ(list_[1][3], "Friedericke");
}

// The page's names are as full as their room allows, the room being the width up to the next
// column's line, or to the layout's right edge, less a blank: each name that the screen shows in full
// at the window's first size (a client area 853 wide: columns of 210 pixels, texts fitted to 207) is
// printed in full or, where the 5 mm serif face makes it wider than that room, with the initial; never
// as the surname alone, and no word of it runs past its room.
TEST_F(ExportPageTest, NamesAreAsFullAsTheirRoomAllows) {
    const auto screen = Rows(Export(SampleDirectory() + " --list --width 207").out);
    ASSERT_EQ(screen.size(), 16u);
    int whole = 0;
    for (int slot = 1; slot <= 15; slot++) {
        const std::string given = Utf8(list_[slot][3]);
        const std::string surname = Utf8(Upper(list_[slot][2]));
        const Anchor& a = kAnchors[slot];
        const double start = (a.x + 5) / 10.0;
        const double roomEnd = (slot <= 3 ? 86.5 : slot <= 7 ? 144.5 : 207.0) - 1.25;  // a blank: a quarter em
        std::string line;
        for (const Word& w : words_)
            if (w.left >= start - 0.3 && w.left < roomEnd && w.bottom <= -a.y / 10.0 + 1.5 &&
                w.top >= -a.y / 10.0 - 6.0 && w.top < -a.y / 10.0) {
                line += (line.empty() ? "" : " ") + w.text;
                EXPECT_LE(w.right, roomEnd + 0.05) << "slot " << slot << ": " << w.text;
            }
        if (Utf8(screen[slot][10]) != given + " " + surname) continue;
        if (line == given + " " + surname) ++whole;
        else EXPECT_EQ(line, given.substr(0, 1) + ". " + surname) << "slot " << slot;
    }
    // Eight of the sample's names fit their rooms whole in Liberation Serif.
    EXPECT_GE(whole, 8);
}

struct Unwritable {
    const char* option;
    const char* file;
};
void PrintTo(const Unwritable& u, std::ostream* os) { *os << u.option << " " << u.file; }

class UnwritableOutputTest : public ::testing::TestWithParam<Unwritable> {};

// An output under a regular file, and one onto a directory: one line, a failing status, nothing left behind.
TEST_P(UnwritableOutputTest, FailsWithOneLineAndLeavesNothing) {
    TempDir dir;
    WriteBytes(dir.path() / "plain", {'x'});
    std::filesystem::create_directory(dir.path() / "folder");
    const std::string underFile = (dir.path() / "plain" / GetParam().file).string();
    const std::string ontoFolder = (dir.path() / "folder").string();
    for (const std::string& target : {underFile, ontoFolder}) {
        const ExportRun run = Export(SampleDirectory() + " " + GetParam().option + " " + target);
        EXPECT_EQ(run.status, 1) << target;
        EXPECT_EQ(run.out, "");
        // rfind with position 0 tests the beginning alone. The system's reason after the name
        // differs between the two targets and is left open.
        EXPECT_EQ(run.err.rfind("kinlook-export: cannot write \"" + target + "\"", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    std::vector<std::string> left;
    // The walk is recursive, so a temporary file inside "folder" would show up as well; sorting is
    // needed because directory order is unspecified.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder", "plain"}));
}

INSTANTIATE_TEST_SUITE_P(Outputs, UnwritableOutputTest,
                         ::testing::Values(Unwritable{"--png", "chart.png"}, Unwritable{"--pdf", "page.pdf"}));

TEST(ExportOutputs, AnOutputReplacesAnOldFileWhole) {
    TempDir dir;
    const auto png = dir.path() / "chart.png";
    WriteBytes(png, {'o', 'l', 'd'});
    const ExportRun run = Export(SampleDirectory() + " --png " + png.string() + " --size 320x200");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto bytes = ReadBytes(png);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    // The rights of an ordinary new file, not those of a private temporary one.
    WriteBytes(dir.path() / "ordinary", {});
    EXPECT_EQ(std::filesystem::status(png).permissions(),
              std::filesystem::status(dir.path() / "ordinary").permissions());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}

// Reading the database moves into its directory; a relative output name still means the caller's.
TEST(ExportOutputs, ARelativeOutputNameIsTheCallersDirectory) {
    TempDir dir;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const ExportRun png = Export(SampleDirectory() + " --png chart.png --size 200x150");
    const ExportRun pdf = Export(SampleDirectory() + " --pdf page.pdf");
    const ExportRun bad = Export(SampleDirectory() + " --png missing/chart.png");
    // Put back before the checks, since later tests in the same process share its working
    // directory.
    std::filesystem::current_path(before);
    EXPECT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "chart.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "page.pdf"));
    // The error names the file as it was given.
    EXPECT_EQ(bad.err, "kinlook-export: cannot write \"missing/chart.png\": No such file or directory\n");
}

// The tool only reads a database: an output named as one of its files is refused and the file is kept.
TEST(ExportOutputs, NeverWritesOverADatabaseFile) {
    TempDir dir;
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"})
        std::filesystem::copy_file(std::filesystem::path(SampleDirectory()) / name, dir.path() / name);
    const auto before = ReadBytes(dir.path() / "MARR2.DAT");
    // Three spellings: the exact path, the name in lower case, and a detour through the parent
    // that leads back to the same file, which a plain comparison of path texts would miss.
    for (const std::string& output :
         {"--png " + (dir.path() / "MARR2.DAT").string(), "--pdf " + (dir.path() / "marr2.dat").string(),
          "--pdf " + (dir.path() / ".." / dir.path().filename() / "MARR2.DAT").string()}) {
        const ExportRun run = Export(dir.path().string() + " " + output);
        EXPECT_EQ(run.status, 1) << output;
        EXPECT_NE(run.err.find("that is the name of a database file"), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadBytes(dir.path() / "MARR2.DAT"), before);
    // Still three files: neither a separate marr2.dat nor a temporary file was made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 3);
}

// A display named but not there: the drawn outputs say so in one line instead of aborting.
TEST(ExportOutputs, ADisplayThatCannotBeOpenedIsOneLine) {
    const std::string display = ":4242";
    // An X server for display N keeps its socket at /tmp/.X11-unix/XN; if one exists, opening the
    // display could succeed and the test would prove nothing.
    if (std::filesystem::exists("/tmp/.X11-unix/X4242")) GTEST_SKIP() << "a server holds display " << display;
    TempDir dir;
    const std::string png = (dir.path() / "chart.png").string();
    const ExportRun run = Export(SampleDirectory() + " --png " + png, "DISPLAY=" + display + " QT_QPA_PLATFORM=");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kinlook-export: cannot open the display \"" + display + "\"\n");
    EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
