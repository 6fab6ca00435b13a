// SPDX-License-Identifier: GPL-3.0-or-later
// The lookups of a pass: texts from NAME2.DAT, parents through the parents' marriage.
#pragma once

#include <cstdint>

#include "data/paf_layout.h"
#include "data/record_stream.h"

// The text of a name index, at most 16 characters, in a buffer that the next call overwrites.
const char* GetName(uint16_t x);
// The four levels of a place: name indexes at firstLevel, + 2, + 4, + 6, each text by GetName.
void ReadPlace(RECORD_STREAM* stream, uint32_t firstLevel, char* levels[PLACE_LEVELS]);
uint16_t GETMOTHERSRIN(uint16_t x);
// Also stores the parents' marriage date and place into slot t of TafelIndividual.
uint16_t GETFATHERSRIN(uint16_t x, uint16_t t);
