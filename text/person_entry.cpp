// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/person_entry.h"

#include "text/upper_case.h"

// Builds the line for one person out of an index entry, whose names are looked up in the index and
// whose years are plain numbers. The surname and given names are made first, then joined with the
// RIN and the known years. The lookup by RIN ends in the same line, so both ways give equal text.
std::string GetPersonSurname(const PERSON_INDEX& index, const PERSON_ENTRY& person) {
    std::string surname(NameText(index, person.Surname));
    for (char& c : surname) c = UpperCase1252(static_cast<unsigned char>(c));
    return surname;
}

std::string GetPersonGivenNames(const PERSON_INDEX& index, const PERSON_ENTRY& person) {
    std::string given;
    for (uint16_t name : {person.Given1, person.Given2, person.Given3}) {
        const std::string_view text = NameText(index, name);
        // A skipped name adds no blank, so Given1 and Given3 alone are joined by one.
        if (text.empty()) continue;
        if (!given.empty()) given += ' ';
        given += text;
    }
    return given;
}

std::string GetYearText(uint16_t year) { return year == 0 ? std::string() : std::to_string(year); }

std::string GetPersonEntryText(const PERSON_INDEX& index, const PERSON_ENTRY& person) {
    std::string text = GetPersonSurname(index, person);
    const std::string given = GetPersonGivenNames(index, person);
    // The comma needs both names; with one missing, the other stands alone.
    if (!text.empty() && !given.empty()) text += ", ";
    text += given;
    if (!text.empty()) text += "  ";
    text += "(" + std::to_string(person.RIN) + ")";
    if (person.BirthYear != 0) text += "  b. " + GetYearText(person.BirthYear);
    if (person.DeathYear != 0) text += "  d. " + GetYearText(person.DeathYear);
    return text;
}

std::string GetPersonEntryTextOfRIN(const PERSON_INDEX& index, uint16_t rin) {
    const PERSON_ENTRY* person = FindPersonByRIN(index, rin);
    return person != nullptr ? GetPersonEntryText(index, *person) : "(" + std::to_string(rin) + ")";
}
