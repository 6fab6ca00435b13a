// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/find_output.h"

#include <iconv.h>

#include <cstdio>
#include <vector>

#include "data/database_index.h"
#include "text/person_entry.h"
#include "tools/common/output_file.h"
#include "tools/kinlook_export/database_hold.h"
#include "tools/kinlook_export/list_output.h"

namespace {

// The command line's text is the system's (UTF-8), the database's Windows-1252: a text that is UTF-8
// of Windows-1252 characters is converted, any other is taken byte for byte.
std::string AsWindows1252(const std::string& text) {
    // iconv_open takes the target encoding first and the source second.
    const iconv_t cd = iconv_open("WINDOWS-1252", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    // The input's size is always enough: a Windows-1252 character is one byte and takes at least
    // one in UTF-8.
    std::string converted(text.size(), '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* out = converted.data();
    size_t outLeft = converted.size();
    // A malformed sequence or a character outside the code page makes iconv fail, and the original
    // bytes are then returned, never a half-converted text.
    const bool whole = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
    iconv_close(cd);
    if (!whole) return text;
    // Drops the unused tail: "é" is two bytes in and one out, leaving outLeft at 1 and a length of
    // 1.
    converted.resize(converted.size() - outLeft);
    return converted;
}

}  // namespace

std::string WriteFindOutput(const ExportOptions& options) {
    const PERSON_INDEX& index = CurrentPersonIndex();
    // Asked once the index is in hand and before the output is opened, so a failed read leaves no
    // partial list.
    if (std::string error = DatabaseReadError(); !error.empty()) return error;
    std::vector<uint16_t> positions;
    FindPersons(index, AsWindows1252(options.findText), positions);
    return WriteOutputFile(options.destination, [&](std::FILE* out) {
        // These are places in index.Persons, not RINs. With no match the loop writes nothing and
        // the result is still success.
        for (uint16_t position : positions) {
            const PERSON_ENTRY& person = index.Persons[position];
            std::fprintf(out, "%u\t", person.RIN);
            WriteListText(out, GetPersonSurname(index, person).c_str());
            std::fputc('\t', out);
            WriteListText(out, GetPersonGivenNames(index, person).c_str());
            std::fprintf(out, "\t%s\t%s\n", GetYearText(person.BirthYear).c_str(),
                         GetYearText(person.DeathYear).c_str());
        }
        return std::string();
    });
}
