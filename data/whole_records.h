// SPDX-License-Identifier: GPL-3.0-or-later
// Every field of an INDIV2.DAT or MARR2.DAT record, the ones the chart does not show included,
// for reading a database whole. Read in a pass (OpenDatabasePass); a field that cannot be read is 0.
#pragma once

#include <cstdint>

#include "data/paf_date.h"
#include "data/paf_layout.h"
#include "data/record_stream.h"

struct INDIV2_RECORD {
    uint16_t Surname;  // name indexes
    uint16_t Given1;
    uint16_t Given2;
    uint16_t Given3;
    PAFDATE BirthDate;
    uint16_t BirthPlace[PLACE_LEVELS];
    PAFDATE ChrisDate;
    uint16_t ChrisPlace[PLACE_LEVELS];
    PAFDATE DeathDate;
    uint16_t DeathPlace[PLACE_LEVELS];
    PAFDATE BurialDate;
    uint16_t BurialPlace[PLACE_LEVELS];
    uint16_t ParentsMRIN;
};

struct MARR2_RECORD {
    uint16_t Husband;  // RINs, 0 if not recorded
    uint16_t Wife;
    PAFDATE MarriageDate;
    uint16_t MarriagePlace[PLACE_LEVELS];
};

// The records a file holds, record 0 and a last record cut short included: at most 65536, since
// record numbers have 16 bits. 0 for an absent stream.
uint32_t RecordCount(RECORD_STREAM* stream, uint32_t recordSize);

// TRUE when the bytes of record n that the file holds are all 0: a free slot, not a person or marriage.
BOOL RecordIsFree(RECORD_STREAM* stream, uint16_t n, uint32_t recordSize);

// Every field of record rin or mrin as stored: name indexes, packed dates unpacked.
INDIV2_RECORD ReadIndividualRecord(RECORD_STREAM* stream, uint16_t rin);
MARR2_RECORD ReadMarriageRecord(RECORD_STREAM* stream, uint16_t mrin);
