// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/database_index.h"

#include <memory>

#include "data/database_pass.h"
#include "data/database_stamp.h"

namespace {

// One static object holds the person index and the family links between calls, each with the
// stamps of its own two source files. A change to MARR2.DAT thus rebuilds only the links, and a
// change to NAME2.DAT only the person index. Both readers do all their file work between opening
// and closing a pass.
struct DATABASE_INDEX {
    bool HasPersons = false;
    FILE_STAMP PersonsIndiv{};
    FILE_STAMP PersonsName{};
    PERSON_INDEX Persons;
    std::unique_ptr<DatabaseLinks> Links;
    FILE_STAMP LinksIndiv{};
    FILE_STAMP LinksMarr{};
};

DATABASE_INDEX& Index() {
    static DATABASE_INDEX index;
    return index;
}

}  // namespace

// The reference is to the shared index, so a later call that rereads, or ForgetDatabaseIndex,
// changes what the holder sees.
const PERSON_INDEX& CurrentPersonIndex() {
    DATABASE_INDEX& d = Index();
    OpenDatabasePass();
    const DATABASE_STAMP stamp = PassStamp();
    if (!d.HasPersons || !SameFile(stamp.Indiv, d.PersonsIndiv) || !SameFile(stamp.Name, d.PersonsName)) {
        ReadPersonIndex(d.Persons, fINDIV2, fNAME2);
        d.HasPersons = true;
        d.PersonsIndiv = stamp.Indiv;
        d.PersonsName = stamp.Name;
    }
    CloseDatabasePass();
    return d.Persons;
}

PERSON_FAMILY CurrentPersonFamily(uint16_t rin) {
    DATABASE_INDEX& d = Index();
    OpenDatabasePass();
    const DATABASE_STAMP stamp = PassStamp();
    if (!d.Links || !SameFile(stamp.Indiv, d.LinksIndiv) || !SameFile(stamp.Marr, d.LinksMarr)) {
        d.Links.reset();  // the old table goes before the new one is built
        d.Links = std::make_unique<DatabaseLinks>(fINDIV2, fMARR2);
        d.LinksIndiv = stamp.Indiv;
        d.LinksMarr = stamp.Marr;
    }
    // This must come before the pass is closed, because closing sets fMARR2 to null.
    PERSON_FAMILY family = GetPersonFamily(*d.Links, fMARR2, rin);
    CloseDatabasePass();
    return family;
}

void ForgetDatabaseIndex() { Index() = DATABASE_INDEX(); }
