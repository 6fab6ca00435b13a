// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/site_people.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <tuple>

#include "data/database_pass.h"
#include "data/paf_layout.h"
#include "data/whole_records.h"
#include "text/display_date.h"
#include "text/display_person_name.h"
#include "text/display_place_name.h"
#include "tools/kinlook_export/gedcom_text.h"

namespace {

constexpr uint32_t kNameIndexes = 65536;
constexpr int16_t kUnfitted = -1;  // counts as 65535 pixels: nothing is shortened
constexpr uint16_t kLastMonth = 12;

// The texts of NAME2.DAT as they stand (Windows-1252), one entry per possible name index.
std::vector<std::string> ReadNames() {
    std::vector<std::string> names(kNameIndexes);
    const uint32_t records = RecordCount(fNAME2, NAME2_RECORD_SIZE);
    BYTE text[NAME2_TEXT_LENGTH];
    for (uint32_t k = 1; k < records; k++) {
        if (!ReadRecordBytes(fNAME2, FieldPosition(static_cast<uint16_t>(k), NAME2_RECORD_SIZE, NAME2_TEXT), text,
                             NAME2_TEXT_LENGTH))
            continue;
        const char* bytes = reinterpret_cast<const char*>(text);
        names[k].assign(bytes, strnlen(bytes, NAME2_TEXT_LENGTH));
    }
    return names;
}

std::string Upper(std::string_view windows1252) {
    std::string upper(windows1252);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

SiteEvent Event(const std::vector<std::string>& names, const PAFDATE& date, const uint16_t place[PLACE_LEVELS]) {
    const std::string levels[PLACE_LEVELS] = {names[place[0]], names[place[1]], names[place[2]], names[place[3]]};
    return {Utf8Text(GetDisplayDate(0, kUnfitted, date, "")),
            Utf8Text(GetDisplayPlaceName(0, kUnfitted, levels[0].c_str(), levels[1].c_str(), levels[2].c_str(),
                                         levels[3].c_str()))};
}

uint16_t Year(const PAFDATE& date) { return date.Month <= kLastMonth ? date.Year : 0; }

SitePerson ReadPerson(const std::vector<std::string>& names, const DatabaseLinks& links, uint16_t rin) {
    const INDIV2_RECORD r = ReadIndividual(fINDIV2, rin);
    SitePerson p;
    std::string given;
    for (uint16_t index : {r.Given1, r.Given2, r.Given3}) {
        if (names[index].empty()) continue;
        if (!given.empty()) given += ' ';
        given += names[index];
    }
    std::string surname = names[r.Surname];
    p.surname = Utf8Text(surname);
    p.given = Utf8Text(given);
    p.sortSurname = Upper(surname);
    p.sortGiven = Upper(given);
    // The display layer's name, with every given name: the surname in upper case.
    std::string name = GetDisplayPersonName(0, kUnfitted, surname.data(), given.c_str(), "", "");
    const size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') + 1 - first);
    p.name = name.empty() ? "(no name)" : Utf8Text(name);
    p.sex = links.Sex(rin);
    p.birth = Event(names, r.BirthDate, r.BirthPlace);
    p.christening = Event(names, r.ChrisDate, r.ChrisPlace);
    p.death = Event(names, r.DeathDate, r.DeathPlace);
    p.burial = Event(names, r.BurialDate, r.BurialPlace);
    p.birthYear = Year(r.BirthDate);
    p.deathYear = Year(r.DeathDate);
    std::string entry = Utf8Text(p.sortSurname);
    if (!p.given.empty()) entry += (entry.empty() ? "" : ", ") + p.given;
    if (entry.empty()) entry = "(no name)";
    const std::string years = LifeYears(p);
    p.entry = years.empty() ? entry : entry + " " + years;
    return p;
}

}  // namespace

std::string LifeYears(const SitePerson& person) {
    std::string years;
    if (person.birthYear != 0) years = "b. " + std::to_string(person.birthYear);
    if (person.deathYear != 0) years += (years.empty() ? "d. " : " \u2013 d. ") + std::to_string(person.deathYear);
    return years.empty() ? years : "(" + years + ")";
}

SitePeople ReadSitePeople() {
    SitePeople people;
    people.links = std::make_unique<DatabaseLinks>(fINDIV2, fMARR2);
    const DatabaseLinks& links = *people.links;
    const std::vector<std::string> names = ReadNames();
    people.persons.resize(links.individualRecords());
    for (uint32_t r = 1; r < links.individualRecords(); r++) {
        const auto rin = static_cast<uint16_t>(r);
        if (!links.IsPerson(rin)) continue;
        people.persons[r] = ReadPerson(names, links, rin);
        people.order.push_back(rin);
    }
    people.marriages.resize(links.marriageRecords());
    for (uint32_t m = 1; m < links.marriageRecords(); m++) {
        const auto mrin = static_cast<uint16_t>(m);
        if (!links.IsFamily(mrin)) continue;
        const MARR2_RECORD record = ReadMarriage(fMARR2, mrin);
        people.marriages[m].marriage = Event(names, record.MarriageDate, record.MarriagePlace);
    }
    // A person without a surname comes after every surname.
    const auto key = [&](uint16_t rin) {
        const SitePerson& p = people.persons[rin];
        return std::tuple(p.sortSurname.empty(), std::string_view(p.sortSurname), std::string_view(p.sortGiven),
                          p.birthYear, rin);
    };
    std::sort(people.order.begin(), people.order.end(), [&](uint16_t a, uint16_t b) { return key(a) < key(b); });
    return people;
}
