// SPDX-License-Identifier: GPL-3.0-or-later
// The family of one person: parents, each marriage with its spouse, date, place and children, and
// the siblings, as the links of the whole database give them.
#pragma once

#include <cstdint>
#include <vector>

#include "data/database_links.h"
#include "data/paf_date.h"
#include "data/paf_layout.h"
#include "data/record_stream.h"

struct FAMILY_MARRIAGE {
    uint16_t MRIN;
    uint16_t Spouse;  // 0 when the other partner is not recorded
    PAFDATE MarriageDate;
    uint16_t MarriagePlace[PLACE_LEVELS];  // name indexes, level 1 first
    std::vector<uint16_t> Children;        // in RIN order
};

struct PERSON_FAMILY {
    uint16_t RIN;
    uint16_t ParentsMRIN;  // 0 for none
    uint16_t Father;       // 0 when not recorded
    uint16_t Mother;
    std::vector<FAMILY_MARRIAGE> Marriages;  // in MRIN order
    std::vector<uint16_t> Siblings;          // the other children of the parents' marriage, in RIN order
};

// The marriage dates and places are read from the marriages stream of a pass (0 where it cannot).
PERSON_FAMILY GetPersonFamily(const DatabaseLinks& links, RECORD_STREAM* marriages, uint16_t rin);
