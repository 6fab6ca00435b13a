// SPDX-License-Identifier: GPL-3.0-or-later
// What the web site shows of each person, read from the database once: the texts as the display
// layer gives them, unfitted, in UTF-8; the family from the links; the persons in the order of every
// list of people.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/person_family.h"
#include "data/person_index.h"

struct SiteEvent {
    std::string date;  // empty when none
    std::string place;
};

struct SitePerson {
    bool present = false;  // a person of the database, with a page
    std::string surname;   // as recorded
    std::string given;     // the given names, joined by blanks
    std::string name;      // "Given SURNAME", as the chart names a person
    std::string entry;     // "SURNAME, Given (b. 1850 – d. 1900)", the index entry
    std::string group;     // the index's group: the surname's first letter, folded and in capitals
    char sex = 'U';
    SiteEvent birth, christening, death, burial;
    uint16_t birthYear = 0;  // 0 when the date holds none
    uint16_t deathYear = 0;
    PERSON_FAMILY family{};
    std::vector<SiteEvent> marriages;  // of family.Marriages, in its order
};

struct SitePeople {
    std::vector<SitePerson> persons;  // by RIN
    std::vector<uint16_t> order;      // the RINs of the persons in list order
};

// Reads the database of the open pass (OpenDatabasePass).
SitePeople ReadSitePeople();

// "(b. 1850 – d. 1900)", "(b. 1850)", "(d. 1900)", or empty.
std::string LifeYears(const SitePerson& person);

// The title of an index group without a surname.
inline constexpr char kNoSurnameGroup[] = "(no surname)";
