// SPDX-License-Identifier: GPL-3.0-or-later
// Three database files of arbitrary bytes written out whole as GEDCOM: the file must be one that
// every reader can take, whatever the bytes: HEAD first and TRLR last, lines of at most 255 bytes
// in valid UTF-8 without control characters, every "@" of a value doubled, and every pointer to a
// record that the file holds.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "data/database_pass.h"
#include "fuzz/database_input.h"
#include "fuzz/fuzz_check.h"
#include "state/view_state.h"
#include "tests/support/temp_dir.h"
#include "tools/kinlook_export/gedcom_writer.h"

namespace {

// Writes a decoded database as GEDCOM into memory and aborts at the first broken rule. The entry
// point puts the files in a scratch folder, points CurrentDirectory there and runs WriteGedcom
// between opening and closing the database pass. CheckGedcom then walks the text line by line,
// gathering the records defined and the pointers used. The two sets are compared only after the
// last line, because a pointer may come before its record.
constexpr size_t kLongestLine = 255;

// One folder for the whole run, removed at its end.
const std::filesystem::path& ScratchDirectory() {
    static const TempDir scratch;
    return scratch.path();
}

bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the sequence: 0xC3 >> 5 is 6, so two bytes are
        // expected. A continuation byte in this place, such as 0x80, matches no pattern and gives
        // 0.
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > s.size()) return false;
        for (size_t k = 1; k < length; k++)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

bool AtSignsDoubled(std::string_view value) {
    for (size_t i = 0; i < value.size(); i++) {
        if (value[i] != '@') continue;
        if (i + 1 >= value.size() || value[i + 1] != '@') return false;
        // Steps over the second sign of the pair, so "@@" passes and "@@@" fails at its third
        // sign.
        i++;
    }
    return true;
}

// The values of these tags are record names such as "@I1@", which the doubling rule would refuse,
// so they are checked separately.
bool IsPointerTag(std::string_view tag) {
    return tag == "FAMC" || tag == "FAMS" || tag == "HUSB" || tag == "WIFE" || tag == "CHIL" || tag == "SUBM";
}

void CheckGedcom(std::string_view text, const GedcomCounts& counts) {
    FUZZ_CHECK(text.substr(0, 7) == "0 HEAD\n", "the file does not begin with HEAD");
    // The size is tested first because size() - 7 would wrap around on a shorter text.
    FUZZ_CHECK(text.size() >= 7 && text.substr(text.size() - 7) == "0 TRLR\n", "the file does not end with TRLR");
    std::set<std::string> defined, pointedTo;
    uint32_t persons = 0, families = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        FUZZ_CHECK(end != std::string_view::npos, "a line without its end");
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        FUZZ_CHECK(line.size() <= kLongestLine, "a line over 255 bytes");
        FUZZ_CHECK(ValidUtf8(line), "a line that is not UTF-8");
        for (char c : line) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20, "a control character");
        // At least three characters also means that rest is not empty, which rest.front() below
        // relies on.
        FUZZ_CHECK(line.size() >= 3 && line[0] >= '0' && line[0] <= '2' && line[1] == ' ', "a line without a level");
        const std::string_view rest = line.substr(2);
        if (line[0] == '0' && rest.front() == '@') {
            const size_t close = rest.find("@ ");
            FUZZ_CHECK(close != std::string_view::npos, "a record without its name");
            // Both signs are kept, so "0 @I1@ INDI" defines "@I1@", the form in which a pointer
            // names it, and leaves "INDI" as the kind.
            defined.insert(std::string(rest.substr(0, close + 1)));
            const std::string_view kind = rest.substr(close + 2);
            persons += kind == "INDI";
            families += kind == "FAM";
            continue;
        }
        const size_t blank = rest.find(' ');
        // A tag standing alone, such as HEAD, has no value to check.
        if (blank == std::string_view::npos) continue;
        const std::string_view tag = rest.substr(0, blank), value = rest.substr(blank + 1);
        FUZZ_CHECK(!value.empty(), "a tag with an empty value");
        if (IsPointerTag(tag)) {
            // More than two characters are asked for so that "@@", which names nothing, is
            // refused.
            FUZZ_CHECK(value.size() > 2 && value.front() == '@' && value.back() == '@', "a pointer that is none");
            pointedTo.insert(std::string(value));
        } else {
            FUZZ_CHECK(AtSignsDoubled(value), "an @ not doubled");
        }
    }
    for (const std::string& target : pointedTo) FUZZ_CHECK(defined.count(target) != 0, "a dangling pointer");
    FUZZ_CHECK(persons == counts.persons && families == counts.families, "the counts are not the records written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzz::DecodeDatabaseInput(data, size);
    if (!input) return 0;
    fuzz::WriteDatabaseFiles(*input, ScratchDirectory());
    std::strcpy(CurrentDirectory, ScratchDirectory().c_str());

    char* bytes = nullptr;
    size_t length = 0;
    std::FILE* out = open_memstream(&bytes, &length);
    FUZZ_CHECK(out != nullptr, "no memory stream");
    OpenDatabasePass();
    const GedcomCounts counts = WriteGedcom(out, "0");
    CloseDatabasePass();
    // The stream sets bytes and length when it is flushed or closed, so closing must come before
    // the check. The buffer outlives the stream and has to be freed here.
    std::fclose(out);
    CheckGedcom(std::string_view(bytes, length), counts);
    std::free(bytes);
    return 0;
}
