// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzz targets, the databases by the fixture writer:
//   kinlook-fuzz-seeds SAMPLE_DESCRIPTION OUTDIR   (OUTDIR/<target>/<seed>)
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/database_input.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture/description_parser.h"

namespace {

namespace fs = std::filesystem;

// One row of the seed table in main. The name serves both as the scratch folder and as the file
// name in the corpora, so it must be unique.
struct DatabaseSeed {
    const char* name;
    std::string description;  // empty: the sample database
    uint8_t flags;
    uint16_t root;
    int generations, width, height;
};

// Small families that reach the corners: loops, texts of 16 high and control bytes, references
// past every end, and a marriage without a husband.
const char kLoop[] = R"(
person 1 | surname=Self | given=Ouro | parents=1
marriage 1 | husband=1 | wife=2
person 2 | surname=Grand | given=Mother | parents=2
marriage 2 | husband=3 | wife=1
person 3 | surname=Other | given=Him
)";
// In a raw string the \x escapes reach the description parser as written, instead of being turned
// into bytes by the compiler.
const char kBytes[] = R"(
person 1 | surname="\x80\x81\x9F\xA0\xFF\xFE\xE4\xF6\xFC\xDF\x01\x02\x1B\x7F\x09\x0A" | given="\xC3\x28\xA0\xA1\xE2\x82\x28\xF0\x28\x8C\x28\xFF\xFF\xFF\xFF\xFF" | birth=raw:FFFFFF | birthplace=\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF, \x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80, Sixteen bytes!!!, "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10" | death=0.24.0.3 | parents=1
marriage 1 | wife=2 | date=31.31.4095.3 | place=\xFF, , , \x80
person 2 | surname=\x9C\x8A | given=\x8E
)";
// Good references lead to bad ones: person 1 has parents=2, marriage 2 has husband=2, who exists,
// but wife=65000, who does not, and the parents of person 2 are 65535, far past the two marriages.
const char kPastTheEnd[] = R"(
person 1 | surname=@60000 | given=@2 | birthplace=@65535, @1, , @40000 | parents=2
person 2 | surname=Cut | given=Short | parents=65535
marriage 1 | husband=9000 | wife=65535
marriage 2 | husband=2 | wife=65000 | place=@65535, @65535, @65535, @65535
)";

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
    if (argc != 3) {
        std::fprintf(stderr, "usage: kinlook-fuzz-seeds SAMPLE_DESCRIPTION OUTDIR\n");
        return 2;
    }
    const fs::path out = argv[2];
    const TempDir scratch;

    // Generations stay within 2 to 6 and the sizes below 2048, so DecodeDatabaseInput gives back
    // the numbers listed here.
    const DatabaseSeed seeds[] = {
        {"sample", "", 0, 1, 6, 1000, 700},
        {"sample-lower-auto", "", fuzz::kLowerCaseNames | fuzz::kAutoGenerations, 23, 4, 300, 200},
        {"sample-no-marriages", "", fuzz::kLeaveOutMarr | fuzz::kTitlesOff, 1, 5, 640, 400},
        {"loop", kLoop, 0, 1, 6, 900, 600},
        {"bytes", kBytes, 0, 1, 3, 640, 400},
        {"bytes-narrow", kBytes, fuzz::kTitlesOff, 1, 2, 12, 30},
        {"past-the-end", kPastTheEnd, 0, 1, 4, 640, 400},
    };
    for (const DatabaseSeed& seed : seeds) {
        // The first seed that fails ends the program with 1; seeds written before it stay in
        // OUTDIR.
        try {
            const fs::path dir = scratch.path() / seed.name;
            if (seed.description.empty()) fixture::WriteDatabase(fixture::ReadDescriptionFile(argv[1]), dir);
            else fixture::WriteDatabaseFromText(seed.description, dir);
            fuzz::DatabaseInput input;
            // Leaving a file out is only a flag: its bytes are still read and encoded below, and
            // WriteDatabaseFiles skips it when the input is used. The seed without marriages
            // therefore still carries its MARR2 bytes.
            input.flags = seed.flags;
            input.root = seed.root;
            input.generations = seed.generations;
            input.width = seed.width;
            input.height = seed.height;
            // Reads the upper-case names for every seed, even one flagged kLowerCaseNames, since
            // that flag governs only the files written from the input.
            for (int f = fuzz::kIndiv; f <= fuzz::kName; ++f)
                input.files[f] = ReadBytes(dir / fuzz::FileName(static_cast<fuzz::DatabaseFile>(f), false));
            const std::vector<uint8_t> encoded = fuzz::EncodeDatabaseInput(input);
            // Both targets decode their input with DecodeDatabaseInput, so the same bytes serve
            // both.
            WriteSeed(out / "fuzz_database", seed.name, encoded);
            WriteSeed(out / "fuzz_gedcom", seed.name, encoded);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", seed.name, error.what());
            return 1;
        }
    }

    int n = 0;
    // A run of commas separates like a single one, so "Laser,,HP,,LPT1:" has three parts, while
    // ",,," has none and "only,two" is one short.
    for (const char* value : {"PDF,CUPS,PDF", ",,,", "Laser,,HP,,LPT1:", " a , b , c ", "only,two", "x,y,z,extra",
                              "PostScript Printer,PSCRIPT,LPT1:"})
        WriteText(out / "fuzz_printer_dc", "value" + std::to_string(n++), value);
    n = 0;
    // 65000 and 65001 lie on either side of the limit, and "12ab" reads as 12 because atol stops
    // at the first character that is no digit. The files are numbered by position, so a text
    // inserted in the middle renames those after it.
    for (const char* text : {"1", "65000", "65001", "+12", " 12", "12ab", "-5", "", "00042", "\b7", "4711x"})
        WriteText(out / "fuzz_goto_rin", "text" + std::to_string(n++), text);
    return 0;
}
