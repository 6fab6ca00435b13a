// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/record_access.h"

#include <cstring>

#include "data/database_pass.h"
#include "data/field_read.h"
#include "data/paf_layout.h"
#include "data/pedigree_table.h"

namespace {
// Resolves names, places and parents from the files of the open pass. A person leads through the
// parents' MRIN in INDIV2.DAT to the couple in MARR2.DAT, and a name index leads to its text in
// NAME2.DAT. Index 0 and a failed read both end as empty text or RIN 0. Names share this one
// buffer, so a caller copies the text before the next lookup.
char szName[NAME2_TEXT_LENGTH + 1];
}

const char* GetName(uint16_t x) {
    // Cleared first, so that the early returns give empty text and not the previous name.
    szName[0] = '\0';
    if (x == 0 || fNAME2 == nullptr) return szName;
    BYTE text[NAME2_TEXT_LENGTH];
    if (!ReadRecordBytes(fNAME2, FieldPosition(x, NAME2_RECORD_SIZE, NAME2_TEXT), text, NAME2_TEXT_LENGTH))
        return szName;
    // The text ends at the first 0 byte, or runs through all 16 bytes.
    const size_t length = strnlen(reinterpret_cast<const char*>(text), NAME2_TEXT_LENGTH);
    std::memcpy(szName, text, length);
    szName[length] = '\0';
    return szName;
}

void ReadPlace(RECORD_STREAM* stream, uint32_t firstLevel, char* levels[PLACE_LEVELS]) {
    // Each level buffer needs 17 bytes, for 16 characters and the terminator.
    for (uint16_t k = 0; k < PLACE_LEVELS; k++)
        std::strcpy(levels[k], GetName(ReadReference(stream, firstLevel + PLACE_LEVEL_STEP * k)));
}

static uint16_t ParentsMarriage(uint16_t x) {
    return ReadReference(fINDIV2, FieldPosition(x, INDIV2_RECORD_SIZE, INDIV2_PARENTS_MRIN));
}

uint16_t GETMOTHERSRIN(uint16_t x) {
    if (x == 0 || fINDIV2 == nullptr || fMARR2 == nullptr) return 0;
    const uint16_t mrin = ParentsMarriage(x);
    if (mrin == 0) return 0;
    return ReadReference(fMARR2, FieldPosition(mrin, MARR2_RECORD_SIZE, MARR2_WIFE));
}

uint16_t GETFATHERSRIN(uint16_t x, uint16_t t) {
    // Slot t is written below, so an index beyond the table is refused before any read.
    if (x == 0 || fINDIV2 == nullptr || fMARR2 == nullptr || t >= TAFEL_SLOTS) return 0;
    const uint16_t mrin = ParentsMarriage(x);
    if (mrin == 0) return 0;
    // For MRIN 3 the husband is at byte 3 x 28 + 0 = 84 and the wife at 86.
    const uint16_t husband = ReadReference(fMARR2, FieldPosition(mrin, MARR2_RECORD_SIZE, MARR2_HUSBAND));
    TAFEL_INDIVIDUAL& slot = TafelIndividual[t];
    slot.MarriageDate = ReadPafDate(fMARR2, FieldPosition(mrin, MARR2_RECORD_SIZE, MARR2_DATE));
    char* place[PLACE_LEVELS] = {slot.MarriagePlace1, slot.MarriagePlace2, slot.MarriagePlace3, slot.MarriagePlace4};
    ReadPlace(fMARR2, FieldPosition(mrin, MARR2_RECORD_SIZE, MARR2_PLACE1), place);
    return husband;  // 0 too: the marriage is in slot t all the same
}
