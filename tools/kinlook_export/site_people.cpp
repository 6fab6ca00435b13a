// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/site_people.h"

#include <string_view>

#include "data/database_links.h"
#include "data/database_pass.h"
#include "data/name_fold.h"
#include "data/paf_layout.h"
#include "data/whole_records.h"
#include "text/display_date.h"
#include "text/display_person_name.h"
#include "text/display_place_name.h"
#include "text/person_entry.h"
#include "tools/kinlook_export/gedcom_text.h"

namespace {

// Turns the database of the open pass into the texts the site prints, one SitePerson per RIN.
// ReadSitePeople loads the name index and the links, then walks the index in its order; for each
// entry ReadPerson joins the index entry, the individual record and the links, with Event making
// the date and place texts. Names are looked up, folded and composed in the database's own
// encoding, and Utf8Text converts the finished text last.
constexpr int16_t kUnfitted = -1;  // counts as 65535 pixels: nothing is shortened

SiteEvent Event(const PERSON_INDEX& index, const PAFDATE& date, const uint16_t place[PLACE_LEVELS]) {
    std::string levels[PLACE_LEVELS];
    // The copies keep terminated text alive for the four c_str() pointers passed to
    // GetDisplayPlaceName below.
    for (uint16_t k = 0; k < PLACE_LEVELS; k++) levels[k] = NameText(index, place[k]);
    return {Utf8Text(GetDisplayDate(0, kUnfitted, date, "")),
            Utf8Text(GetDisplayPlaceName(0, kUnfitted, levels[0].c_str(), levels[1].c_str(), levels[2].c_str(),
                                         levels[3].c_str()))};
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // For " Ann " first is 1 and the last letter is at 3, so 3 + 1 - 1 = 3 characters stay. Blank
    // text has to return early, since substr throws on npos.
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The first letter of the surname as the list sorts it: "Müller" is among the M.
std::string Group(std::string_view surname) {
    if (surname.empty()) return kNoSurnameGroup;
    char folded[FOLD_GROWTH];
    // Only one byte is folded, so Group needs the surname before Utf8Text: in UTF-8 an initial "Ö"
    // would be cut in half. A byte that folds to nothing counts as a blank and ends up under "#".
    const size_t length = FoldName(surname.data(), 1, folded);
    const char first = length == 0 ? ' ' : folded[0];
    if (first >= 'a' && first <= 'z') return std::string(1, static_cast<char>(first - 'a' + 'A'));
    if (first >= '0' && first <= '9') return std::string(1, first);
    return "#";
}

SitePerson ReadPerson(const PERSON_INDEX& index, const PERSON_ENTRY& entry, const DatabaseLinks& links) {
    const INDIV2_RECORD r = ReadIndividualRecord(fINDIV2, entry.RIN);
    SitePerson p;
    p.present = true;
    std::string surname(NameText(index, entry.Surname));
    const std::string given = GetPersonGivenNames(index, entry);
    // The surname and its group are taken before GetDisplayPersonName gets a writable pointer to
    // this buffer.
    p.surname = Utf8Text(surname);
    p.given = Utf8Text(given);
    p.group = Utf8Text(Group(surname));
    // The display layer's name, with every given name: the surname in upper case.
    const std::string name = Trimmed(GetDisplayPersonName(0, kUnfitted, surname.data(), given.c_str(), "", ""));
    p.name = name.empty() ? "(no name)" : Utf8Text(name);
    p.sex = links.Sex(entry.RIN);
    p.birth = Event(index, r.BirthDate, r.BirthPlace);
    p.christening = Event(index, r.ChrisDate, r.ChrisPlace);
    p.death = Event(index, r.DeathDate, r.DeathPlace);
    p.burial = Event(index, r.BurialDate, r.BurialPlace);
    p.birthYear = entry.BirthYear;
    p.deathYear = entry.DeathYear;
    std::string listed = Utf8Text(GetPersonSurname(index, entry));
    // The comma appears only between two parts: without a surname the entry is just the given
    // names.
    if (!p.given.empty()) listed += (listed.empty() ? "" : ", ") + p.given;
    if (listed.empty()) listed = "(no name)";
    // LifeYears reads birthYear and deathYear from p, so both must be set by now.
    const std::string years = LifeYears(p);
    p.entry = years.empty() ? listed : listed + " " + years;
    p.family = GetPersonFamily(links, fMARR2, entry.RIN);
    for (const FAMILY_MARRIAGE& m : p.family.Marriages)
        p.marriages.push_back(Event(index, m.MarriageDate, m.MarriagePlace));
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
    PERSON_INDEX index;
    ReadPersonIndex(index, fINDIV2, fNAME2);
    const DatabaseLinks links(fINDIV2, fMARR2);
    SitePeople people;
    // Slots that the loop doesn't fill keep present == false, so a RIN can index persons directly
    // and still turn out to have no page.
    people.persons.resize(links.individualRecords());
    for (const PERSON_ENTRY& entry : index.Persons) {
        // The range test comes first: it guards the write to persons and keeps IsPerson from being
        // asked about a RIN beyond the records. Skipped entries don't enter order either, so each
        // RIN there leads to a filled slot.
        if (entry.RIN >= people.persons.size() || !links.IsPerson(entry.RIN)) continue;
        people.persons[entry.RIN] = ReadPerson(index, entry, links);
        people.order.push_back(entry.RIN);
    }
    return people;
}
