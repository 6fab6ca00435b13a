// SPDX-License-Identifier: GPL-3.0-or-later
// What the web site shows of each person and marriage, read from the database once: the texts as
// the display layer gives them, unfitted, in UTF-8, and who belongs to which marriage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/database_links.h"

struct SiteEvent {
    std::string date;  // empty when none
    std::string place;
};

struct SitePerson {
    std::string surname;  // as recorded
    std::string given;    // the given names, joined by blanks
    std::string name;     // "Given SURNAME", as the chart names a person
    std::string entry;    // "SURNAME, Given (b. 1850 – d. 1900)", the index entry
    char sex = 'U';
    SiteEvent birth, christening, death, burial;
    uint16_t birthYear = 0;  // 0 when the date holds none
    uint16_t deathYear = 0;
    std::string sortSurname;  // the texts the index is sorted by: upper case, Windows-1252
    std::string sortGiven;
};

struct SiteMarriage {
    SiteEvent marriage;
};

struct SitePeople {
    std::unique_ptr<DatabaseLinks> links;
    std::vector<SitePerson> persons;      // by RIN; only those links.IsPerson() are filled
    std::vector<SiteMarriage> marriages;  // by MRIN
    std::vector<uint16_t> order;          // the persons' RINs as the index lists them
};

// Reads the database of the open pass (OpenDatabasePass).
SitePeople ReadSitePeople();

// "(b. 1850 – d. 1900)", "(b. 1850)", "(d. 1900)", or empty.
std::string LifeYears(const SitePerson& person);
