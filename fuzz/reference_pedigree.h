// SPDX-License-Identifier: GPL-3.0-or-later
// What the ancestor table must hold for a fuzz input, worked out from the file bytes alone, apart
// from the program's reading code: fields wholly inside their file are read, anything else is 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "fuzz/database_input.h"

namespace fuzz {

struct ReferenceDate {
    uint16_t day = 0, month = 0, year = 0, modifier = 0;
    bool operator==(const ReferenceDate&) const = default;
};

using ReferencePlace = std::array<std::string, 4>;

struct ReferenceSlot {
    uint16_t rin = 0;
    std::string surname, given1;
    ReferenceDate birth, death;
    ReferencePlace birthPlace, deathPlace;
    // An even slot whose child's parents' marriage was read; its fields otherwise stay zero.
    bool marriageRead = false;
    ReferenceDate marriage;
    ReferencePlace marriagePlace;
};

// Slots 1 to lastSlot for the input's root, as a fresh (all-zero) table is filled.
std::array<ReferenceSlot, 64> ReferencePedigree(const DatabaseInput& input, int lastSlot);

// How TafelIndividual, filled from a zeroed table, differs from the reference in slots 1 to
// lastSlot: the first difference as "slot N: what", or empty when there is none.
std::string TableDifference(const DatabaseInput& input, int lastSlot);

}  // namespace fuzz
