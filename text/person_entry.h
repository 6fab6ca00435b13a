// SPDX-License-Identifier: GPL-3.0-or-later
// A person as one line of a list of people: "SURNAME, Given Given2 Given3  (RIN)  b. YEAR  d. YEAR",
// each part only where known, and the parts of that line on their own.
#pragma once

#include <cstdint>
#include <string>

#include "data/person_index.h"

// The surname in capitals: Windows-1252 letters, accented ones included (ü gives Ü).
std::string GetPersonSurname(const PERSON_INDEX& index, const PERSON_ENTRY& person);
// The non-empty given names, Given1 to Given3, joined by blanks.
std::string GetPersonGivenNames(const PERSON_INDEX& index, const PERSON_ENTRY& person);
// The year in decimal, or the empty text for 0.
std::string GetYearText(uint16_t year);
std::string GetPersonEntryText(const PERSON_INDEX& index, const PERSON_ENTRY& person);
// The same for a RIN: "(RIN)" alone when the index holds no such person.
std::string GetPersonEntryTextOfRIN(const PERSON_INDEX& index, uint16_t rin);
