// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/pedigree_table.h"

#include <cstring>

#include "data/database_pass.h"
#include "data/field_read.h"
#include "data/paf_layout.h"
#include "data/record_access.h"
#include "state/view_state.h"

// Fills the ancestor table as a binary tree: slot 1 is the chosen person, and the parents of slot
// n are the father in 2n and the mother in 2n + 1. UPDATETAFEL fills only slots whose RIN is 0, so
// showing more generations of the same person keeps what was already read, while another person
// empties the table first.
TAFEL_INDIVIDUAL TafelIndividual[TAFEL_SLOTS];
int16_t iTafelFilledTo = 0;

void EmptyTafel() {
    // Only the RIN is cleared; the other fields keep their old contents, so a slot's RIN must be
    // tested before its texts are used.
    for (int16_t i = 1; i < TAFEL_SLOTS; i++) TafelIndividual[i].RIN = 0;
    iTafelFilledTo = 0;
}

// The shown fields of person r into its slot, in the order of its record: the texts fetched from
// NAME2.DAT, the dates unpacked.
static void FillSlotWithPerson(uint16_t r, TAFEL_INDIVIDUAL& slot) {
    std::strcpy(slot.Surname, GetName(ReadReference(fINDIV2, FieldPosition(r, INDIV2_RECORD_SIZE, INDIV2_SURNAME))));
    std::strcpy(slot.Given1, GetName(ReadReference(fINDIV2, FieldPosition(r, INDIV2_RECORD_SIZE, INDIV2_GIVEN1))));
    slot.BirthDate = ReadPafDate(fINDIV2, FieldPosition(r, INDIV2_RECORD_SIZE, INDIV2_BIRTH_DATE));
    char* birthPlace[PLACE_LEVELS] = {slot.BirthPlace1, slot.BirthPlace2, slot.BirthPlace3, slot.BirthPlace4};
    ReadPlace(fINDIV2, FieldPosition(r, INDIV2_RECORD_SIZE, INDIV2_BIRTH_PLACE1), birthPlace);
    slot.DeathDate = ReadPafDate(fINDIV2, FieldPosition(r, INDIV2_RECORD_SIZE, INDIV2_DEATH_DATE));
    char* deathPlace[PLACE_LEVELS] = {slot.DeathPlace1, slot.DeathPlace2, slot.DeathPlace3, slot.DeathPlace4};
    ReadPlace(fINDIV2, FieldPosition(r, INDIV2_RECORD_SIZE, INDIV2_DEATH_PLACE1), deathPlace);
}

void UPDATETAFEL(uint16_t x) {
    if (x != TafelIndividual[1].RIN) EmptyTafel();
    OpenDatabasePass();

    // Slot i/2 is always handled before slot i; slot 64 is never filled.
    const int16_t last = iMaxShownTafel < TAFEL_LAST_SLOT ? iMaxShownTafel : TAFEL_LAST_SLOT;
    for (int16_t i = 1; i <= last; i++) {
        TAFEL_INDIVIDUAL& slot = TafelIndividual[i];
        if (slot.RIN != 0) continue;
        uint16_t r = x;
        if (i > 1) {
            const uint16_t child = TafelIndividual[i / 2].RIN;
            // Slot 5 takes the mother of the person in slot 2, and slot 6 the father of the person
            // in slot 3.
            r = i % 2 ? GETMOTHERSRIN(child) : GETFATHERSRIN(child, static_cast<uint16_t>(i));
        }
        // An unknown ancestor is stored as 0, which leaves the slot empty and has it looked up
        // again on the next call.
        slot.RIN = r;
        if (r != 0) FillSlotWithPerson(r, slot);
    }
    // This never shrinks while the person stays: after filling to 31, showing only 15 leaves it at
    // 31.
    if (last > iTafelFilledTo) iTafelFilledTo = last;

    CloseDatabasePass();
}
