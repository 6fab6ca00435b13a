// SPDX-License-Identifier: GPL-3.0-or-later
// Every person of a database with the name indexes and years that finding and listing people
// needs, and the texts of NAME2.DAT, read whole once. Persons are kept in the order of every list
// of people: by surname, then given names (Given1, Given2, Given3), then birth year, then RIN,
// names compared folded (see name_fold.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/paf_layout.h"
#include "data/record_stream.h"

constexpr uint32_t NAME_INDEX_COUNT = 65536;
constexpr uint16_t NO_POSITION = 0xFFFF;  // RINs 1 to 65535 give positions 0 to 65534

struct PERSON_ENTRY {
    uint16_t RIN;
    uint16_t Surname;  // name indexes
    uint16_t Given1;
    uint16_t Given2;
    uint16_t Given3;
    uint16_t BirthYear;  // 0 when the date has no year or is a status (STILLBORN...)
    uint16_t DeathYear;
};

struct PERSON_INDEX {
    // NAME2_TEXT_LENGTH bytes for each name index, padded with 0: a text of 16 bytes has no 0 after it.
    std::unique_ptr<char[]> NameTexts;
    // The place of each name index's text among all texts, folded; equal folded texts share it.
    std::unique_ptr<uint16_t[]> NameRanks;
    std::vector<PERSON_ENTRY> Persons;          // every record of INDIV2.DAT that is not free, in list order
    std::unique_ptr<uint16_t[]> PositionOfRIN;  // the place in Persons of each RIN; NO_POSITION for none
};

// Reads the index from the streams of a pass. A short or missing file gives what can be read:
// an absent NAME2.DAT makes every text empty, an absent INDIV2.DAT leaves no persons.
void ReadPersonIndex(PERSON_INDEX& index, RECORD_STREAM* individuals, RECORD_STREAM* names);

// The text of a name index as stored, up to 16 bytes.
std::string_view NameText(const PERSON_INDEX& index, uint16_t name);

// The person with this RIN, or nullptr.
const PERSON_ENTRY* FindPersonByRIN(const PERSON_INDEX& index, uint16_t rin);

// The positions in Persons (so in list order) of the persons whose names match the query: every
// word of it, folded, begins a word of the surname or of Given1, Given2 or Given3, in any order.
// A query without words matches everyone. Only the first QUERY_WORDS words count.
constexpr size_t QUERY_WORDS = 32;
void FindPersons(const PERSON_INDEX& index, std::string_view query, std::vector<uint16_t>& positions);
