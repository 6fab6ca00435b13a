// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzz targets, the databases by the fixture writer from the sample's
// description and the small families of tests/fixtures:
//   kinlook-fuzz-seeds SAMPLE_DESCRIPTION FIXTURES OUTDIR   (OUTDIR/<target>/<seed>)
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/database_input.h"
#include "tests/fixtures/description_input.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture/description_parser.h"

namespace {

namespace fs = std::filesystem;

struct DatabaseSeed {
    const char* name;
    const char* fixture;  // a description in FIXTURES; nullptr: the sample database
    uint8_t flags;
    uint16_t root;
    int generations, width, height;
};

// An existing directory is no error for create_directories, so each seed can ask for it.
void WriteSeed(const fs::path& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(dir);
    WriteBytes(dir / name, bytes);
}

// Copies the characters without a closing NUL, so an empty text becomes an empty input.
void WriteText(const fs::path& dir, const std::string& name, const std::string& text) {
    WriteSeed(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kinlook-fuzz-seeds SAMPLE_DESCRIPTION FIXTURES OUTDIR\n");
        return 2;
    }
    const fs::path sample = argv[1];
    const fs::path fixtures = argv[2];
    const fs::path out = argv[3];

    const DatabaseSeed seeds[] = {
        {"sample", nullptr, 0, 1, 6, 1000, 700},
        {"sample-lower-auto", nullptr, fuzz::kLowerCaseNames | fuzz::kAutoGenerations, 23, 4, 300, 200},
        {"sample-no-marriages", nullptr, fuzz::kLeaveOutMarr | fuzz::kTitlesOff, 1, 5, 640, 400},
        // Small families that reach the corners: loops, texts of 16 high and control bytes, references
        // past every end, and a marriage without a husband.
        {"loop", "loop.txt", 0, 1, 6, 900, 600},
        {"bytes", "bytes.txt", 0, 1, 3, 640, 400},
        {"bytes-narrow", "bytes.txt", fuzz::kTitlesOff, 1, 2, 12, 30},
        {"past-the-end", "past_the_end.txt", 0, 1, 4, 640, 400},
    };
    for (const DatabaseSeed& seed : seeds) {
        try {
            fuzz::DatabaseInput input = kinlook_test::InputFromDescription(
                fixture::ReadDescriptionFile(seed.fixture ? fixtures / seed.fixture : sample), seed.root);
            input.flags = seed.flags;
            input.generations = seed.generations;
            input.width = seed.width;
            input.height = seed.height;
            const std::vector<uint8_t> encoded = fuzz::EncodeDatabaseInput(input);
            WriteSeed(out / "fuzz_database", seed.name, encoded);
            WriteSeed(out / "fuzz_gedcom", seed.name, encoded);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", seed.name, error.what());
            return 1;
        }
    }

    int n = 0;
    for (const char* value : {"PDF,CUPS,PDF", ",,,", "Laser,,HP,,LPT1:", " a , b , c ", "only,two", "x,y,z,extra",
                              "PostScript Printer,PSCRIPT,LPT1:"})
        WriteText(out / "fuzz_printer_dc", "value" + std::to_string(n++), value);
    n = 0;
    for (const char* text : {"1", "65000", "65001", "+12", " 12", "12ab", "-5", "", "00042", "\b7", "4711x"})
        WriteText(out / "fuzz_goto_rin", "text" + std::to_string(n++), text);
    return 0;
}
