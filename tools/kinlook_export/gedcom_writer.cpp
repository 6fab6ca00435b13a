// SPDX-License-Identifier: GPL-3.0-or-later
// Every person (INDI @I<RIN>@) and every marriage with someone in it (FAM @F<MRIN>@), in record
// order. Only the reference tables and the converted texts are held; the records are read again
// as they are written.
#include "tools/kinlook_export/gedcom_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>

#include "data/database_links.h"
#include "data/database_pass.h"
#include "data/paf_layout.h"
#include "data/whole_records.h"
#include "tools/kinlook_export/gedcom_text.h"

namespace {

// One entry for each value a uint16_t can take, so a name index from any record can be looked up
// without a range check.
constexpr uint32_t kNameIndexes = 65536;
// Entry keeps its length in a uint8_t, so this product has to stay at or below 255.
constexpr size_t kLongestValue = 3 * NAME2_TEXT_LENGTH;  // three UTF-8 bytes for each

// The texts of NAME2.DAT as GEDCOM values, read once in order: one entry per possible name index.
class GedcomNames {
public:
    // make_unique starts each entry with length 0, and the loop begins at 1. Index 0, an index
    // past the end of the file and a record that could not be read therefore all give an empty
    // text, which the writers below treat as no name.
    GedcomNames() : entries_(std::make_unique<Entry[]>(kNameIndexes)) {
        const uint32_t records = RecordCount(fNAME2, NAME2_RECORD_SIZE);
        BYTE text[NAME2_TEXT_LENGTH];
        for (uint32_t k = 1; k < records; k++) {
            if (!ReadRecordBytes(fNAME2, FieldPosition(static_cast<uint16_t>(k), NAME2_RECORD_SIZE, NAME2_TEXT), text,
                                 NAME2_TEXT_LENGTH))
                continue;
            // A text that fills its whole field has no terminating zero, so strnlen stops at the
            // field's end.
            const std::string value = GedcomText(
                {reinterpret_cast<const char*>(text), strnlen(reinterpret_cast<const char*>(text), NAME2_TEXT_LENGTH)});
            // Never more than three bytes a character; the bound only keeps the copy inside its entry.
            const size_t length = std::min(value.size(), kLongestValue);
            entries_[k].length = static_cast<uint8_t>(length);
            std::memcpy(entries_[k].bytes, value.data(), length);
        }
    }
    // The view points into entries_ and is valid only as long as this object lives.
    std::string_view operator[](uint16_t index) const { return {entries_[index].bytes, entries_[index].length}; }

private:
    struct Entry {
        uint8_t length = 0;
        char bytes[kLongestValue];
    };
    std::unique_ptr<Entry[]> entries_;
};

// Each record is made in a buffer and written with one call.
class Writer {
public:
    Writer(std::FILE* out, const GedcomNames& names) : out_(out), names_(names) {}

    // The level is written as one character, so it must be 0 to 9. An empty value leaves out the
    // blank as well, giving "1 MARR" with nothing after the tag.
    void Line(int level, std::string_view tag, std::string_view value = {}) {
        buffer_ += static_cast<char>('0' + level);
        buffer_ += ' ';
        buffer_ += tag;
        if (!value.empty()) {
            buffer_ += ' ';
            buffer_ += value;
        }
        buffer_ += '\n';
    }
    // Flushing first sends out the record before this one, so the buffer never holds two. The last
    // record has no successor and needs a Flush of its own. Record('I', 12, "INDI") starts "0
    // @I12@ INDI".
    void Record(char kind, uint16_t number, std::string_view tag) {
        Flush();
        buffer_ += "0 ";
        Xref(kind, number);
        buffer_ += ' ';
        buffer_ += tag;
        buffer_ += '\n';
    }
    // The reference goes in unconverted, as in "1 FAMC @F7@"; GedcomText would double its "@"
    // signs and turn it into plain text.
    void Pointer(int level, std::string_view tag, char kind, uint16_t number) {
        buffer_ += static_cast<char>('0' + level);
        buffer_ += ' ';
        buffer_ += tag;
        buffer_ += ' ';
        Xref(kind, number);
        buffer_ += '\n';
    }
    // A uint16_t has at most five digits (65535), so the eight bytes suffice and the conversion
    // cannot fail.
    void Number(int level, std::string_view tag, uint16_t number) {
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        Line(level, tag, std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    // A failed write shows up only in the stream's error indicator, which is left for the owner of
    // the stream to check.
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
        buffer_.clear();
    }

    // All four levels in their positions, an empty one as nothing between its commas: readers that
    // take the levels from the header's FORM need all four. A comma inside a level becomes a blank,
    // so that it cannot split the level. Empty when every level is.
    std::string Place(const uint16_t levels[PLACE_LEVELS]) const {
        std::string place;
        bool any = false;
        for (uint16_t k = 0; k < PLACE_LEVELS; k++) {
            if (k > 0) place += ", ";
            const std::string_view level = levels[k] == 0 ? std::string_view() : names_[levels[k]];
            for (size_t i = 0; i < level.size(); i++) {
                if (level[i] != ',') place += level[i];
                else if (i + 1 == level.size() || level[i + 1] != ' ') place += ' ';
            }
            any = any || !level.empty();
        }
        if (!any) return {};
        place.erase(place.find_last_not_of(' ') + 1);  // no blank at the end of the line
        return place;
    }

    void Event(const char* tag, const PAFDATE& date, const uint16_t place[PLACE_LEVELS]) {
        const std::string dateValue = GedcomDate(date);
        const std::string placeValue = Place(place);
        if (dateValue.empty() && placeValue.empty()) return;
        Line(1, tag);
        if (!dateValue.empty()) Line(2, "DATE", dateValue);
        if (!placeValue.empty()) Line(2, "PLAC", placeValue);
    }

    // The NAME value holds exactly the two slashes around the surname: a slash inside a name is a
    // blank there. GIVN and SURN keep the texts as they are.
    void Name(const INDIV2_RECORD& r) {
        std::string given;
        for (uint16_t index : {r.Given1, r.Given2, r.Given3}) {
            if (names_[index].empty()) continue;
            if (!given.empty()) given += ' ';
            given += names_[index];
        }
        const std::string_view surname = names_[r.Surname];
        if (given.empty() && surname.empty()) return;
        std::string name = given;
        if (!surname.empty()) name += (given.empty() ? "" : " ") + std::string(surname);
        std::replace(name.begin(), name.end(), '/', ' ');
        if (!surname.empty()) name.insert(name.size() - surname.size(), "/") += '/';
        Line(1, "NAME", name);
        if (!given.empty()) Line(2, "GIVN", given);
        if (!surname.empty()) Line(2, "SURN", surname);
    }

    void Header(const char* version) {
        Line(0, "HEAD");
        Line(1, "SOUR", "KINLOOK");
        Line(2, "VERS", version);
        Line(2, "NAME", "Kinlook");
        Line(1, "SUBM", "@U1@");
        Line(1, "GEDC");
        Line(2, "VERS", "5.5.1");
        Line(2, "FORM", "LINEAGE-LINKED");
        Line(1, "CHAR", "UTF-8");
        Line(1, "PLAC");
        Line(2, "FORM", "City, County, State, Country");
        Line(0, "@U1@ SUBM");
        Line(1, "NAME", "kinlook-export");
    }

private:
    // The kind letter keeps persons and families apart, because a RIN and an MRIN may be the same
    // number: @I12@ and @F12@.
    void Xref(char kind, uint16_t number) {
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        buffer_ += '@';
        buffer_ += kind;
        buffer_.append(digits, end);
        buffer_ += '@';
    }

    std::FILE* out_;
    const GedcomNames& names_;
    std::string buffer_;
};

// A person recorded as husband in one marriage and as wife in another (or in both places of one);
// readers that take the role for the person's sex refuse such a file.
bool BothRoles(const DatabaseLinks& links, uint16_t rin) {
    bool married = false;
    links.ForEachMarriage(rin, [&](uint16_t) { married = true; });
    return married && links.Sex(rin) == 'U';
}

// For a person in both roles, every family names them in the role of their first marriage.
bool NamedAsHusband(const DatabaseLinks& links, uint16_t rin) {
    uint16_t first = 0;
    links.ForEachMarriage(rin, [&](uint16_t mrin) {
        if (first == 0) first = mrin;
    });
    return links.Husband(first) == rin;
}

const char* SpouseTag(const DatabaseLinks& links, uint16_t rin, const char* tag) {
    if (!BothRoles(links, rin)) return tag;
    return NamedAsHusband(links, rin) ? "HUSB" : "WIFE";
}

void WritePerson(Writer& w, const DatabaseLinks& links, uint16_t rin) {
    const INDIV2_RECORD r = ReadIndividualRecord(fINDIV2, rin);
    w.Record('I', rin, "INDI");
    w.Name(r);
    const char sex[] = {links.Sex(rin), '\0'};
    w.Line(1, "SEX", sex);
    w.Event("BIRT", r.BirthDate, r.BirthPlace);
    w.Event("CHR", r.ChrisDate, r.ChrisPlace);
    w.Event("DEAT", r.DeathDate, r.DeathPlace);
    w.Event("BURI", r.BurialDate, r.BurialPlace);
    if (links.Parents(rin) != 0) w.Pointer(1, "FAMC", 'F', links.Parents(rin));
    links.ForEachMarriage(rin, [&](uint16_t mrin) { w.Pointer(1, "FAMS", 'F', mrin); });
    if (BothRoles(links, rin))
        w.Line(1, "NOTE",
               std::string("The database records this person both as a husband and as a wife; every family here "
                           "names them as ") +
                   (NamedAsHusband(links, rin) ? "husband." : "wife."));
    w.Number(1, "RIN", rin);
}

void WriteFamily(Writer& w, const DatabaseLinks& links, uint16_t mrin) {
    const MARR2_RECORD m = ReadMarriageRecord(fMARR2, mrin);
    const uint16_t husband = links.Husband(mrin), wife = links.Wife(mrin);
    w.Record('F', mrin, "FAM");
    const char* husbandTag = husband != 0 ? SpouseTag(links, husband, "HUSB") : nullptr;
    const char* wifeTag = wife != 0 && wife != husband ? SpouseTag(links, wife, "WIFE") : nullptr;
    // A wife named as husband goes first: readers that keep one husband keep the last one named,
    // the one the database records as husband.
    const bool wifeFirst = wifeTag != nullptr && std::string_view(wifeTag) == "HUSB";
    if (wifeFirst) w.Pointer(1, wifeTag, 'I', wife);
    if (husbandTag != nullptr) w.Pointer(1, husbandTag, 'I', husband);
    if (wifeTag != nullptr && !wifeFirst) w.Pointer(1, wifeTag, 'I', wife);
    links.ForEachChild(mrin, [&](uint16_t rin) { w.Pointer(1, "CHIL", 'I', rin); });
    w.Event("MARR", m.MarriageDate, m.MarriagePlace);
    w.Number(1, "RIN", mrin);
}

}  // namespace

GedcomCounts WriteGedcom(std::FILE* out, const char* version) {
    const DatabaseLinks links(fINDIV2, fMARR2);
    const GedcomNames names;
    // The writer keeps a reference to names, so names has to be declared before it and outlive it.
    Writer w(out, names);
    GedcomCounts counts;
    w.Header(version);
    // The counter is wider than a record number: with 65536 records a uint16_t would wrap to 0 and
    // the loop would never end. Record 0 is skipped because 0 stands for no reference.
    for (uint32_t r = 1; r < links.individualRecords(); r++) {
        if (!links.IsPerson(static_cast<uint16_t>(r))) continue;
        WritePerson(w, links, static_cast<uint16_t>(r));
        counts.persons++;
    }
    for (uint32_t m = 1; m < links.marriageRecords(); m++) {
        if (!links.IsFamily(static_cast<uint16_t>(m))) continue;
        WriteFamily(w, links, static_cast<uint16_t>(m));
        counts.families++;
    }
    // The trailer joins the last record in the buffer, so without the Flush that follows both
    // would be missing from the file.
    w.Line(0, "TRLR");
    w.Flush();
    counts.droppedReferences = links.droppedReferences();
    return counts;
}
