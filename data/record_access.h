// The lookups of a pass: texts from NAME2.DAT, parents through the parents' marriage.
#pragma once

#include <cstdint>

// The text of a name index, at most 16 characters, in a buffer that the next call overwrites.
const char* GetName(uint16_t x);
uint16_t GETMOTHERSRIN(uint16_t x);
// Also stores the parents' marriage date and place into slot t of TafelIndividual.
uint16_t GETFATHERSRIN(uint16_t x, uint16_t t);
