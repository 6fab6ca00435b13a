// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/whole_records.h"

#include <algorithm>

#include "data/field_read.h"

namespace {
// Counts the records of a database file, tells free ones from used ones and reads whole individual
// and marriage records field by field. The record number and a field's offset are turned into a
// byte position, and the reads go through the caller's stream. Nothing is kept here between calls.
constexpr uint32_t kMostRecords = 65536;
// The size of the buffer in RecordIsFree, which reports a longer record as free without reading
// it.
constexpr uint16_t kLongestRecord = 92;
}  // namespace

uint32_t RecordCount(RECORD_STREAM* stream, uint32_t recordSize) {
    const uint32_t length = RecordStreamLength(stream);
    // A remainder counts as one more record: 200 bytes in records of 92 are two whole ones and 16
    // bytes, so 3. An empty file gives 0.
    return std::min(kMostRecords, length / recordSize + (length % recordSize != 0 ? 1 : 0));
}

BOOL RecordIsFree(RECORD_STREAM* stream, uint16_t n, uint32_t recordSize) {
    if (recordSize > kLongestRecord) return TRUE;
    const uint32_t start = FieldPosition(n, recordSize, 0);
    BYTE bytes[kLongestRecord];
    uint16_t held = static_cast<uint16_t>(recordSize);
    // Only a record cut short by the end of the file needs the file's length.
    if (!ReadRecordBytes(stream, start, bytes, held)) {
        const uint32_t length = RecordStreamLength(stream);
        // The record begins at or past the end, so the file holds none of its bytes.
        if (start >= length) return TRUE;
        // With a length of 200 and a start of 184, 16 bytes are left to test.
        held = static_cast<uint16_t>(length - start);
        if (!ReadRecordBytes(stream, start, bytes, held)) return TRUE;
    }
    return std::all_of(bytes, bytes + held, [](BYTE b) { return b == 0; }) ? TRUE : FALSE;
}

// Level k lies k steps past firstLevel, so levels[0] is the place's first level. Each level is
// read separately, and one that is cut off does not affect those before it.
static void ReadPlaceIndexes(RECORD_STREAM* stream, uint32_t firstLevel, uint16_t levels[PLACE_LEVELS]) {
    for (uint16_t k = 0; k < PLACE_LEVELS; k++) levels[k] = ReadReference(stream, firstLevel + PLACE_LEVEL_STEP * k);
}

INDIV2_RECORD ReadIndividualRecord(RECORD_STREAM* stream, uint16_t rin) {
    // Binds the record number, so that each read below names only its field's offset.
    const auto at = [rin](uint32_t offset) { return FieldPosition(rin, INDIV2_RECORD_SIZE, offset); };
    INDIV2_RECORD r{};
    r.Surname = ReadReference(stream, at(INDIV2_SURNAME));
    r.Given1 = ReadReference(stream, at(INDIV2_GIVEN1));
    r.Given2 = ReadReference(stream, at(INDIV2_GIVEN2));
    r.Given3 = ReadReference(stream, at(INDIV2_GIVEN3));
    r.BirthDate = ReadPafDate(stream, at(INDIV2_BIRTH_DATE));
    ReadPlaceIndexes(stream, at(INDIV2_BIRTH_PLACE1), r.BirthPlace);
    r.ChrisDate = ReadPafDate(stream, at(INDIV2_CHRIS_DATE));
    ReadPlaceIndexes(stream, at(INDIV2_CHRIS_PLACE1), r.ChrisPlace);
    r.DeathDate = ReadPafDate(stream, at(INDIV2_DEATH_DATE));
    ReadPlaceIndexes(stream, at(INDIV2_DEATH_PLACE1), r.DeathPlace);
    r.BurialDate = ReadPafDate(stream, at(INDIV2_BURIAL_DATE));
    ReadPlaceIndexes(stream, at(INDIV2_BURIAL_PLACE1), r.BurialPlace);
    r.ParentsMRIN = ReadReference(stream, at(INDIV2_PARENTS_MRIN));
    return r;
}

MARR2_RECORD ReadMarriageRecord(RECORD_STREAM* stream, uint16_t mrin) {
    const auto at = [mrin](uint32_t offset) { return FieldPosition(mrin, MARR2_RECORD_SIZE, offset); };
    MARR2_RECORD m{};
    m.Husband = ReadReference(stream, at(MARR2_HUSBAND));
    m.Wife = ReadReference(stream, at(MARR2_WIFE));
    m.MarriageDate = ReadPafDate(stream, at(MARR2_DATE));
    ReadPlaceIndexes(stream, at(MARR2_PLACE1), m.MarriagePlace);
    return m;
}
