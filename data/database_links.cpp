// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/database_links.h"

#include <algorithm>

#include "data/field_read.h"
#include "data/paf_layout.h"
#include "data/whole_records.h"

namespace {
// Builds the family graph in one table indexed by record number, large enough for every 16-bit
// value, so lookups need no range check. The constructor's order matters: persons are read first
// so that husbands and wives can be checked, marriages next so that parents can be checked, and
// only then are the child and spouse lists threaded through the entries.
constexpr uint32_t kRecordNumbers = 65536;
}

DatabaseLinks::DatabaseLinks(RECORD_STREAM* individuals, RECORD_STREAM* marriages)
    : entries_(std::make_unique<Entry[]>(kRecordNumbers)),
      individualRecords_(RecordCount(individuals, INDIV2_RECORD_SIZE)),
      marriageRecords_(RecordCount(marriages, MARR2_RECORD_SIZE)) {
    ReadPersons(individuals);
    ReadMarriages(marriages);
    CheckParents();
    LinkChildren();
    LinkSpouses();
}

// One role bit alone decides the letter: 8 gives M, 16 gives F, while 0 or 24 (both roles) gives
// U.
char DatabaseLinks::Sex(uint16_t rin) const {
    const uint8_t roles = entries_[rin].flags & (kHusband | kWife);
    return roles == kHusband ? 'M' : roles == kWife ? 'F' : 'U';
}

// Zero means that nobody is named and is not counted as dropped. The check relies on the kPerson
// flags, so ReadPersons must have run.
uint16_t DatabaseLinks::CheckedPerson(uint16_t rin) {
    if (rin == 0) return 0;
    if (IsPerson(rin)) return rin;
    dropped_++;
    return 0;
}

// Each record comes from one read of its bytes; only a last record cut short by the end of the file
// is read field by field, a field not wholly held being 0.
namespace {

enum class RECORD_READ { Free, Whole, Short };

// The buffer may be used only when the result is Whole; for Short the caller reads its fields from
// the stream.
RECORD_READ ReadWholeRecord(RECORD_STREAM* stream, uint16_t n, uint32_t size, BYTE* bytes) {
    if (ReadRecordBytes(stream, FieldPosition(n, size, 0), bytes, static_cast<uint16_t>(size)))
        return std::all_of(bytes, bytes + size, [](BYTE b) { return b == 0; }) ? RECORD_READ::Free : RECORD_READ::Whole;
    return RecordIsFree(stream, n, size) ? RECORD_READ::Free : RECORD_READ::Short;
}

// The low byte comes first: 34 12 in hexadecimal gives 0x1234.
uint16_t LittleAt(const BYTE* bytes, uint32_t offset) {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

}  // namespace

// The parents' MRIN is kept as read until the marriages are known.
void DatabaseLinks::ReadPersons(RECORD_STREAM* individuals) {
    BYTE bytes[INDIV2_RECORD_SIZE];
    // Record 0 is skipped because 0 stands for no reference. The counter is 32 bits wide, since a
    // 16-bit one would wrap before reaching a count of 65536.
    for (uint32_t r = 1; r < individualRecords_; r++) {
        const uint16_t rin = static_cast<uint16_t>(r);
        const RECORD_READ read = ReadWholeRecord(individuals, rin, INDIV2_RECORD_SIZE, bytes);
        if (read == RECORD_READ::Free) continue;
        entries_[r].flags |= kPerson;
        entries_[r].parents =
            read == RECORD_READ::Whole
                ? LittleAt(bytes, INDIV2_PARENTS_MRIN)
                : ReadReference(individuals, FieldPosition(rin, INDIV2_RECORD_SIZE, INDIV2_PARENTS_MRIN));
    }
}

void DatabaseLinks::ReadMarriages(RECORD_STREAM* marriages) {
    BYTE bytes[MARR2_RECORD_SIZE];
    for (uint32_t m = 1; m < marriageRecords_; m++) {
        const uint16_t mrin = static_cast<uint16_t>(m);
        const RECORD_READ read = ReadWholeRecord(marriages, mrin, MARR2_RECORD_SIZE, bytes);
        if (read == RECORD_READ::Free) continue;
        const auto reference = [&](uint32_t offset) {
            return read == RECORD_READ::Whole
                       ? LittleAt(bytes, offset)
                       : ReadReference(marriages, FieldPosition(mrin, MARR2_RECORD_SIZE, offset));
        };
        Entry& e = entries_[m];
        e.flags |= kMarriageRecord;
        e.husband = CheckedPerson(reference(MARR2_HUSBAND));
        e.wife = CheckedPerson(reference(MARR2_WIFE));
        // A marriage left without husband and wife is not yet a family here; LinkChildren makes it
        // one if a child names it.
        if (e.husband != 0 || e.wife != 0) e.flags |= kFamily;
    }
}

void DatabaseLinks::CheckParents() {
    for (uint32_t r = 1; r < individualRecords_; r++) {
        Entry& e = entries_[r];
        if (e.parents == 0 || (e.flags & kPerson) == 0) continue;
        // Tests kMarriageRecord and not kFamily: a marriage known only through its children gets
        // kFamily later, and would lose them here.
        if ((entries_[e.parents].flags & kMarriageRecord) == 0) {
            e.parents = 0;
            dropped_++;
        }
    }
}

// Walking down and putting each child first leaves every list in RIN order.
void DatabaseLinks::LinkChildren() {
    // The test precedes the decrement, so 4 records are visited as 3, 2, 1 and a count of 0 or 1
    // visits none. Children 5 and 9 of one marriage are linked 9 first, then 5 before it, giving
    // 5, 9.
    for (uint32_t r = individualRecords_; r-- > 1;) {
        Entry& child = entries_[r];
        if (child.parents == 0) continue;
        Entry& marriage = entries_[child.parents];
        child.nextSibling = marriage.firstChild;
        marriage.firstChild = static_cast<uint16_t>(r);
        marriage.flags |= kFamily;
    }
}

void DatabaseLinks::LinkSpouses() {
    for (uint32_t m = marriageRecords_; m-- > 1;) {
        Entry& e = entries_[m];
        if ((e.flags & kFamily) == 0) continue;
        if (e.husband != 0) {
            e.nextAsHusband = entries_[e.husband].firstMarriage;
            // Marriage 7 becomes link 15 for the husband and 16 for the wife; both lead back to 7,
            // and the parity tells which next link to follow. The largest link, 131072, needs more
            // than 16 bits.
            entries_[e.husband].firstMarriage = m * 2 + 1;
            entries_[e.husband].flags |= kHusband;
        }
        if (e.wife != 0) {
            entries_[e.wife].flags |= kWife;
            // The wife's flag is already set, so such a person has both roles and Sex gives U.
            if (e.wife == e.husband) continue;  // one person in both places: listed once
            e.nextAsWife = entries_[e.wife].firstMarriage;
            entries_[e.wife].firstMarriage = m * 2 + 2;
        }
    }
}
