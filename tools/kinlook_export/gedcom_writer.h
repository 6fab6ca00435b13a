// SPDX-License-Identifier: GPL-3.0-or-later
// The whole database as a GEDCOM 5.5.1 file, lineage-linked, in UTF-8.
#pragma once

#include <cstdint>
#include <cstdio>

struct GedcomCounts {
    uint32_t persons = 0;
    uint32_t families = 0;
    uint32_t droppedReferences = 0;  // references past the end of a file or to a free record, left out
};

// Writes the database of the open pass (OpenDatabasePass) to out, one record at a time.
GedcomCounts WriteGedcom(std::FILE* out, const char* version);
