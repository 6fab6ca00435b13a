// SPDX-License-Identifier: GPL-3.0-or-later
// The ancestor table of the root person, in ahnentafel order: slot 1 the root,
// slot 2i the father and slot 2i + 1 the mother of slot i. RIN 0 is an empty slot.
#pragma once

#include <cstdint>

#include "data/paf_date.h"

struct TAFEL_INDIVIDUAL {
    char DisplayName[80];
    char Surname[17];
    char Given1[17];
    char Given2[17];  // always empty
    char Given3[17];  // always empty
    char Sex;         // always 0
    char DisplayBirthDate[35];
    PAFDATE BirthDate;
    char DisplayBirthPlace[70];
    char BirthPlace1[17];
    char BirthPlace2[17];
    char BirthPlace3[17];
    char BirthPlace4[17];
    char DisplayDeathDate[35];
    PAFDATE DeathDate;
    char DisplayDeathPlace[70];
    char DeathPlace1[17];
    char DeathPlace2[17];
    char DeathPlace3[17];
    char DeathPlace4[17];
    uint16_t MRIN;  // always 0
    char DisplayMarriageDate[35];
    PAFDATE MarriageDate;  // even slots: the marriage of the parents of slot i/2
    char DisplayMarriagePlace[70];
    char MarriagePlace1[17];
    char MarriagePlace2[17];
    char MarriagePlace3[17];
    char MarriagePlace4[17];
    uint16_t RIN;
    uint16_t ParentsMRIN;  // always 0
};

constexpr int16_t TAFEL_SLOTS = 65;      // slot 0 unused, slot 64 never filled
constexpr int16_t TAFEL_LAST_SLOT = 63;  // six generations

extern TAFEL_INDIVIDUAL TafelIndividual[TAFEL_SLOTS];

// The highest slot UPDATETAFEL has looked up for the current root; 0 after the table was emptied.
// A paint calls UPDATETAFEL when iMaxShownTafel is above it.
extern int16_t iTafelFilledTo;

// Sets the RIN of slots 1 to 64 to 0 and resets iTafelFilledTo.
void EmptyTafel();

// Fills the empty slots 1 to iMaxShownTafel for the root x, from the database in CurrentDirectory.
// The callers show the wait cursor around it.
void UPDATETAFEL(uint16_t x);
