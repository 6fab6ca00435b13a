// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/person_family.h"

#include <algorithm>

#include "data/whole_records.h"

// Gathers the family of one person: the links give the parents, siblings, spouses and children,
// the marriages stream each date and place. RIN 0 or a RIN that is no person gives a result with
// only its RIN set.
PERSON_FAMILY GetPersonFamily(const DatabaseLinks& links, RECORD_STREAM* marriages, uint16_t rin) {
    PERSON_FAMILY f{};
    f.RIN = rin;
    if (rin == 0 || !links.IsPerson(rin)) return f;
    f.ParentsMRIN = links.Parents(rin);
    if (f.ParentsMRIN != 0) {
        f.Father = links.Husband(f.ParentsMRIN);
        f.Mother = links.Wife(f.ParentsMRIN);
        links.ForEachChild(f.ParentsMRIN, [&f](uint16_t child) {
            // The parents' children include the person, who is left out here.
            if (child != f.RIN) f.Siblings.push_back(child);
        });
    }
    links.ForEachMarriage(rin, [&](uint16_t mrin) {
        FAMILY_MARRIAGE m{};
        m.MRIN = mrin;
        const uint16_t husband = links.Husband(mrin);
        const uint16_t wife = links.Wife(mrin);
        // The partner who is not rin: with husband 5 and wife 9, rin 9 gives 5 and rin 5 gives 9.
        m.Spouse = husband == rin ? wife : husband;
        if (m.Spouse == rin) m.Spouse = 0;  // the person recorded as both partners
        const MARR2_RECORD record = ReadMarriageRecord(marriages, mrin);
        m.MarriageDate = record.MarriageDate;
        std::copy(record.MarriagePlace, record.MarriagePlace + PLACE_LEVELS, m.MarriagePlace);
        links.ForEachChild(mrin, [&m](uint16_t child) { m.Children.push_back(child); });
        f.Marriages.push_back(std::move(m));
    });
    return f;
}
